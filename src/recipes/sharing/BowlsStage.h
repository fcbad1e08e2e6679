#pragma once

#include "props/Move.h"
#include "recipes/KitchenStage.h"

namespace recipes {

/// What differs between the four stages on which one object goes from bowl to bowl.
struct BowlsPlan {
    enum Object { Batter = 1, Whisk };

    int level;
    /// The number of the carried `obj` and of its `obj_shad`.
    Object bow_var;
    /// The object's last glide.
    engine::Point glideFrom, rest;

    std::string_view clip;
    /// The frames of a bowl's clip: the work, which its sound goes with, and the end.
    int start, end, last;
    std::string_view loop, thud;

    std::string object() const { return engine::numbered("obj", bow_var); }
    std::string shadow() const { return engine::numbered("obj_shad", bow_var); }
    /// Both are small enough in the hand to meet one bowl at a time. The batter leans, ready to pour.
    props::Held held() const { return bow_var == Batter ? props::Held{0.56, -20} : props::Held{0.85, 50}; }
    props::Held resting() const { return bow_var == Batter ? props::Held{} : props::Held{1.15, 72}; }
};

/// One take serves all the bowls: the object comes back onto the pointer after each.
class BowlsStage final : public KitchenStage {
public:
    explicit BowlsStage(const BowlsPlan& plan) : plan_(plan) {}

    /// The due bowl has played.
    void obj_trag_fun();

private:
    void begin() override;
    void obj_takens();
    DragMember obj_taken_func();
    void objs_relese();
    void putAway();
    void turnObject(const props::Held& to, double seconds) const;
    engine::Clip& dueBowl() const;

    BowlsPlan plan_;
    int hit_V = 1;
    int index_vart = 0;
    engine::Point shadowOffset_;
};

}  // namespace recipes
