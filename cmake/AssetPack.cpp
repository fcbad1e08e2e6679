// The assembler takes the pack in as it is; as a C++ array it would take many seconds to compile.
asm(".pushsection .rodata\n"
    ".globl kitchenAssetPack\n"
    ".balign 16\n"
    "kitchenAssetPack: .incbin \"" ASSET_PACK
    "\"\n"
    ".popsection\n");
