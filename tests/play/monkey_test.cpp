/*
 * Each test breaks the running game in its own way and expects the driver's check or monkey
 * command to fail with an error that names the fault.
 */
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_area.h"
#include "engine/scene/scene_tree.h"
#include "support/game_test.h"

// Long random play is in tools/soak. These make sure that it would notice a broken game.
namespace qv {
namespace {

using testing::HasSubstr;

class MonkeyTest : public test::GameTest {
protected:
    void SetUp() override { DoAll({"settle", "goto 1 4", "play 0"}); }
};

TEST_F(MonkeyTest, NoticesCoinsThatNeverReachTheCounter) {
    // Passes while the game is whole, so the later failure comes from the coins alone.
    Do("check");
    Services::Get<IPlayerDataController>()->CollectCoins(7, true);
    EXPECT_THAT(ErrorOf("check"), HasSubstr("the counter shows"));
}

TEST_F(MonkeyTest, NoticesThatNothingTakesInput) {
    Node& lid = SceneRoot().AddChild("Lid");
    lid.Add<Canvas>(32000);
    lid.Add<HitArea>();
    EXPECT_THAT(ErrorOf("monkey 1"), HasSubstr("no view took input"));
}

TEST_F(MonkeyTest, NoticesAnErrorThatWasOnlyLogged) {
    // The throw happens inside a later update, not in this call, so the monkey run has to bring it
    // up.
    Engine::Current().PostToNextUpdate([] { throw std::runtime_error("broken hook"); });
    EXPECT_THAT(ErrorOf("monkey 20"), HasSubstr("unhandled error: broken hook"));
    errors.Take();
}

}  // namespace
}  // namespace qv
