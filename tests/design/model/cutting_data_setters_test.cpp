// The retract of the cutting-data window given to the selected entities:
// which types carry one, the two that take it only in Edit mode, and a text
// that is no number.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/model/model_operations.h"

namespace trunovo::design {
namespace {

struct RetractSetter : DesignModelFixture {
    RetractSetter() {
        for (int type = 0; type <= 29; ++type) {
            if (type == 7 || type == 26 || type == 27) continue;
            const int n = Add(type);
            Model.Geom(n).Selected = 1;
            Model.Geom(n).Retract = -1;
        }
        // An unselected line keeps its own.
        Unselected = Add(0);
        Model.Geom(Unselected).Retract = -1;
        Cutting.RetractEdit = "5.5";
    }
    std::vector<int> TypesSet() const {
        std::vector<int> types;
        for (int n = 1; n <= Model.EntityCount(); ++n)
            if (Model.Geom(n).Retract != -1) types.push_back(Model.Geom(n).GeomType);
        return types;
    }
    int Unselected = 0;
};

TEST_F(RetractSetter, EveryTypeThatCarriesARetractTakesItAndBilletsAndTextOnlyInEditMode) {
    RetractClick(Model, false);
    EXPECT_EQ(TypesSet(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                            29}));
    for (int n = 1; n <= Model.EntityCount(); ++n)
        if (Model.Geom(n).Retract != -1) EXPECT_FLOAT_EQ(Model.Geom(n).Retract, 5.5f);
    EXPECT_EQ(Model.Geom(Unselected).Retract, -1);

    RetractClick(Model, true);
    EXPECT_EQ(TypesSet(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23,
                                            24, 25, 29}));
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(RetractSetter, ARetractThatIsNoNumberIsReported) {
    Cutting.RetractEdit = "two";
    RetractClick(Model, false);
    EXPECT_FALSE(Messages.Texts.empty());
}

}  // namespace
}  // namespace trunovo::design
