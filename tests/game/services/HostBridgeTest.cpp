/*
 * Checks how the game and its host talk through the bridge, from registration to payment. An
 * installed host receives callback objects when the first scene starts; a callback only queues
 * work, and the next frame does it on the main thread. There a finished video becomes gold and
 * rubies in a running farm, or adds to a count in the store that a later farm pays out. The bridge
 * also keeps a list of the host calls it made, which the tests compare in order. A host must
 * therefore be installed before the first frame runs, and results are read after a frame has
 * passed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/inspect/GameModule.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Desktop.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/economy/GameManager.hpp"
#include "game/popups/PopupFreeCoin.hpp"
#include "game/popups/UiBuilder.hpp"
#include "game/screens/GameScene.hpp"
#include "game/services/CoreModelMyAdvertisement.hpp"
#include "game/services/DesktopHost.hpp"
#include "game/services/HostBridge.hpp"
#include "game/services/MyAdvertisement.hpp"
#include "game/services/VideoReward.hpp"
#include "support/EngineHarness.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;
using Calls = std::vector<std::string>;

// A host that keeps the callback objects the game gives it, as a phone's plug-in would, and can be
// told to fail the rewarded-video registration.
class RecordingHost final : public game::HostActivity {
  public:
    // Must be set before farmWith, because the registration happens in the first frame that helper
    // runs.
    bool failRewardVideo = false;
    game::HostChannels channels{.rewardVideo = true, .vungle = true, .share = true};
    // Both callback pointers stay null until the game registers, so a test has to run a frame
    // before it calls through them.
    std::shared_ptr<com::quillmead::farm::IRewardVideo> rewardVideo;
    std::shared_ptr<com::quillmead::farm::IVungle> vungle;

    void setRewardVideoInterface(std::shared_ptr<com::quillmead::farm::IRewardVideo> callback) override {
        // Throwing before the assignment leaves rewardVideo null, which is how a test sees that
        // this channel was never registered.
        if (failRewardVideo) throw std::runtime_error("the plug-in has no rewarded videos");
        rewardVideo = std::move(callback);
    }
    void showRewardVideo() override {}
    void vungleInit(HostActivity&, std::shared_ptr<com::quillmead::farm::IVungle> callback) override {
        vungle = std::move(callback);
    }
    void showVungle() override {}
    bool isVungleReady() override { return true; }
    void showFullAdsNormal() override {}
    void showFullAdsWhenExit() override {}
    void shareFaceBook() override {}
    void rateInGooglePlay() override {}
    // A non-empty answer lets a test tell a forwarded call from the empty string that the second
    // bridge gives while it is off.
    std::string getNameEmail() override { return "player@example.com"; }
    void OpenLink(const std::string&) override {}
    void ExitGame() override {}
    bool IsConnection() override { return true; }
    game::HostChannels getChannels() override { return channels; }
};

// A new farm whose first scene registered its channels with `host`.
std::shared_ptr<RecordingHost> farmWith(GameHarness& h, std::shared_ptr<RecordingHost> host) {
    // The install has to come before the frame: the first scene registers during that frame, with
    // the host that is installed by then.
    game::HostBridge::Install(host);
    h.frames(1);
    h.newFarm();
    return host;
}

int32_t gold() {
    return game::GameManager::Instance()->gold;
}
std::string notice() {
    return game::GameScene::Instance()->txtNotifiSystem->text;
}

TEST(HostBridge, TheChannelsRegisterOnceWhenTheFirstSceneStarts) {
    GameHarness h("host-register");
    h.frames(1);
    // The order matters to the failure test below: the rewarded video registers first and vungle
    // second.
    EXPECT_EQ(game::HostBridge::Calls(), (Calls{"setRewardVideoInterface", "vungleInit"}));
    h.newFarm();
    h.quit();
    h.start();
    // A new run has its own host, and registers again.
    EXPECT_EQ(game::HostBridge::Calls(), Calls{});
    h.frames(1);
    EXPECT_EQ(game::HostBridge::Calls(), (Calls{"setRewardVideoInterface", "vungleInit"}));
}

TEST(HostBridge, ARegistrationTheHostFailsIsLoggedAndTheGameGoesOnWithoutThatChannel) {
    GameHarness h("host-fails");
    auto host = std::make_shared<RecordingHost>();
    host->failRewardVideo = true;
    // Counted before the farm starts, so that errors logged earlier do not disturb the comparison;
    // the failed registration must add exactly one.
    const size_t errors = h.log().count(engine::LogLevel::Error);
    farmWith(h, host);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), errors + 1);
    EXPECT_EQ(host->rewardVideo, nullptr);
    // Vungle registers after the call that threw, so a non-null pointer here proves that the
    // exception did not stop the remaining registrations.
    ASSERT_NE(host->vungle, nullptr);
    EXPECT_EQ(h.scene().name(), "Tillhaven");
    // The surviving channel still pays in full: one callback and one frame bring the purse from
    // 2000 to 2000 plus one reward.
    host->vungle->onAdEnd();
    h.frames(1);
    EXPECT_EQ(gold(), 2000 + game::VideoReward::kGold);
}

TEST(HostBridge, TwoCallbacksFromTwoThreadsPayTwiceOnTheMainThreadInTheNextFrame) {
    GameHarness h("host-threads");
    auto host = farmWith(h, std::make_shared<RecordingHost>());
    const int32_t ruby = game::GameManager::Instance()->ruby;
    // Holds both threads in their loops until it turns true, so that the two callbacks run as
    // close together as possible.
    std::atomic<bool> go{false};
    std::thread first([&] {
        while (!go)
            std::this_thread::yield();
        host->rewardVideo->onRewarded();
    });
    std::thread second([&] {
        while (!go)
            std::this_thread::yield();
        host->vungle->onAdEnd();
    });
    go = true;
    // Both threads are joined before the purse is read, so gold still at 2000 means that the work
    // waits in the queue, not that a callback has yet to run.
    first.join();
    second.join();
    EXPECT_EQ(gold(), 2000);  // the callbacks only queued the work
    // A single frame must empty the queue of both rewards; losing one to a race would leave the
    // purse one reward short.
    h.frames(1);
    EXPECT_EQ(gold(), 2000 + 2 * game::VideoReward::kGold);
    EXPECT_EQ(game::GameManager::Instance()->ruby, ruby + 2 * game::VideoReward::kRuby);
    EXPECT_EQ(notice(), "You get 50 gold and 20 diamonds");
}

TEST(HostBridge, OnlyAFinishedVideoPays) {
    GameHarness h("host-closed");
    auto host = farmWith(h, std::make_shared<RecordingHost>());
    // None of these six callbacks reports a finished video. They cover closing, failing, starting
    // and viewing, and two frames follow so that any queued payment would have shown.
    host->rewardVideo->onRewardedVideoAdClosed();
    host->rewardVideo->onRewardedVideoAdFailedToLoad(3);
    host->rewardVideo->onRewardedVideoStarted();
    host->vungle->onAdPlayableChanged(false);
    host->vungle->onAdUnavailable("no fill");
    host->vungle->onVideoView();
    h.frames(2);
    EXPECT_EQ(gold(), 2000);
    // Not being ready pays nothing either, but it does tell the player through the notice text.
    host->vungle->onNotReady();
    h.frames(1);
    EXPECT_EQ(notice(), "Video not ready :(");
}

// The player went back to the lobby and quit from there: the reward is kept, and the next farm pays it.
TEST(HostBridge, ARewardThatComesWhileNoFarmRunsIsPaidByTheNextFarm) {
    GameHarness h("host-lobby");
    h.engine().store().setInt("change_gold_save", 1);
    auto host = farmWith(h, std::make_shared<RecordingHost>());
    // Starts the way back to the lobby. The single frame after it leaves the farm on its way out,
    // so the next reward arrives between the save and the menu.
    game::GameScene::Instance()->LoadScene();
    h.frames(1);
    // Saved and on its way out: what the farm would gain now is not saved any more.
    host->rewardVideo->onRewarded();
    h.seconds(2);
    ASSERT_EQ(h.scene().name(), "Menu");
    // The second reward arrives in the menu, where there is no farm at all.
    host->vungle->onAdEnd();
    h.frames(1);
    // The key holds a number of rewards, not an amount of gold: one from the farm on its way out
    // and one from the menu make 2.
    EXPECT_EQ(h.engine().store().getInt(game::VideoReward::kWaitingKey), 2);
    h.quit();
    h.start();
    h.farm();
    EXPECT_EQ(gold(), 2000 + 2 * game::VideoReward::kGold);
    // Paying removes the key, so the extra frame below must leave the purse unchanged and a later
    // farm has nothing to pay again.
    EXPECT_FALSE(h.engine().store().hasKey(game::VideoReward::kWaitingKey));
    h.frames(1);
    EXPECT_EQ(gold(), 2000 + 2 * game::VideoReward::kGold);
}

// The reward came from the host's thread just before the player quit: the farm's last save holds it.
TEST(HostBridge, ARewardThatComesJustBeforeTheQuitIsInTheLastSave) {
    GameHarness h("host-quit");
    h.engine().store().setInt("change_gold_save", 1);
    auto host = farmWith(h, std::make_shared<RecordingHost>());
    // No frame runs between the callback and the quit, so the reward is still only queued.
    // Quitting has to run the queue before it saves, or the reward would be missing after the
    // restart.
    host->rewardVideo->onRewarded();
    h.quit();
    h.start();
    h.farm();
    EXPECT_EQ(gold(), 2000 + game::VideoReward::kGold);
}

// A new farm's first level sets its purse: a reward that waited is paid after it, not into it.
TEST(HostBridge, ARewardThatWaitedIsPaidAfterANewFarmsFirstLevel) {
    GameHarness h("host-new-farm");
    auto host = std::make_shared<RecordingHost>();
    // Installed directly and not through farmWith, which would start a farm; the reward here has
    // to arrive while the menu shows.
    game::HostBridge::Install(host);
    h.seconds(2);
    ASSERT_EQ(h.scene().name(), "Menu");
    host->rewardVideo->onRewarded();
    h.frames(1);
    h.farm();
    // Opening the farm does not pay at once: the count is still 1 until the first level has set
    // the purse, which would otherwise overwrite the reward.
    EXPECT_EQ(h.engine().store().getInt(game::VideoReward::kWaitingKey), 1);
    h.seconds(2);
    EXPECT_EQ(game::GameManager::Instance()->level, 1);
    EXPECT_EQ(gold(), 2000 + game::VideoReward::kGold);
    EXPECT_FALSE(h.engine().store().hasKey(game::VideoReward::kWaitingKey));
}

TEST(HostBridge, TheFrameworksSecondBridgeCallsNothingWhileItIsOff) {
    GameHarness h("host-second");
    auto host = farmWith(h, std::make_shared<RecordingHost>());
    // A copy of the list so far, which already holds the registrations; the calls made while the
    // second bridge is off must add nothing to it.
    const Calls before = game::HostBridge::Calls();
    game::Core::Model::MyAdvertisement::ShowFullNormal();
    game::Core::Model::MyAdvertisement::OpenLink("https://www.quillmead.example/");
    EXPECT_EQ(game::Core::Model::MyAdvertisement::GetNameEmail(), "");
    EXPECT_FALSE(game::Core::Model::MyAdvertisement::CheckConnection());
    EXPECT_EQ(game::HostBridge::Calls(), before);
    // The switch is a static member shared by the whole test program, so it is turned off again
    // below before the test ends.
    game::Core::Model::MyAdvertisement::isShow = true;
    EXPECT_TRUE(game::Core::Model::MyAdvertisement::CheckConnection());
    EXPECT_EQ(game::Core::Model::MyAdvertisement::GetNameEmail(), "player@example.com");
    game::Core::Model::MyAdvertisement::isShow = false;
    Calls expected = before;
    // Just the two calls made while the switch was on are expected, in the order in which the
    // checks above made them.
    expected.insert(expected.end(), {"IsConnection", "getNameEmail"});
    EXPECT_EQ(game::HostBridge::Calls(), expected);
}

// The desktop's browser, as a test sees it.
class RecordingDesktop final : public engine::Desktop {
  public:
    std::vector<std::string> opened;
    // Starts offline; a test turns it on to see the connection check follow the desktop's answer.
    bool online = false;
    bool openLink(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool connected() override { return online; }
};

// The desktop host in an engine with a desktop and one button that asks for a link.
struct LinkBench {
    static constexpr const char* kLink = "https://www.quillmead.example/games/orchard";
    engine::Log log;
    engine::ManualClock clock{engine::DateTime::fromCivil(2026, 6, 10, 10).value()};
    engine::MemoryStore store;
    RecordingDesktop desktop;
    // Declared last so that it is destroyed first: the engine was given plain pointers to the log,
    // clock, store and desktop above, which have to outlive it.
    std::unique_ptr<engine::Engine> e;

    LinkBench() {
        engine::EngineConfig config;
        config.clock = &clock;
        config.store = &store;
        config.log = &log;
        config.desktop = &desktop;
        e = std::make_unique<engine::Engine>(config);
        game::HostBridge::Install(std::make_shared<game::DesktopHost>());
        e->scenes().registerScene("Links", [](engine::Scene& scene) {
            game::UiBuilder ui(scene);
            engine::GameObject& canvas = ui.canvas("Canvas", 0);
            // Centred on the canvas, where click() presses; moving or shrinking the button could
            // make the click miss it.
            ui.button(canvas, "btnMore", game::UiBox::centre({0, 0}, {200, 100}), "ui:ButtonGreen")
                .addListener([] { game::MyAdvertisement::OpenLink(kLink); });
        });
        e->scenes().loadNow("Links");
        e->runFrame(1.0 / 60.0);
    }
    void click() {
        const engine::Vec2 middle{640, 360};
        e->input().pointerMoved(middle);
        e->input().pointerPressed(middle);
        // Press and release get a frame each, so that the button sees them as separate steps, and
        // the second frame has run the listener by the time click() returns.
        e->runFrame(1.0 / 60.0);
        e->input().pointerReleased(middle);
        e->runFrame(1.0 / 60.0);
    }
};

TEST(HostBridge, ALinkOpensInTheBrowserOnlyForAPlayersClick) {
    LinkBench bench;
    // Asked for outside any click: the call reaches the host, but the desktop host opens nothing.
    game::MyAdvertisement::OpenLink(LinkBench::kLink);
    EXPECT_TRUE(bench.desktop.opened.empty());
    bench.click();
    EXPECT_EQ(bench.desktop.opened, std::vector<std::string>{LinkBench::kLink});
    // With the switch off the click does not even reach the host. Three requests therefore leave
    // two OpenLink entries in the call list and one opened link. The switch is static, so it is
    // put back for later tests.
    game::MyAdvertisement::isShow = false;
    bench.click();
    game::MyAdvertisement::isShow = true;
    EXPECT_EQ(bench.desktop.opened.size(), 1U);
    EXPECT_EQ(game::HostBridge::Calls(), (Calls{"OpenLink", "OpenLink"}));
}

TEST(HostBridge, TheNetworkIsCheckedOnlyWhereThereIsADesktop) {
    {
        // The inner braces destroy this engine and its desktop before the headless one is created.
        LinkBench bench;
        EXPECT_FALSE(game::MyAdvertisement::CheckConnection());
        bench.desktop.online = true;
        EXPECT_TRUE(game::MyAdvertisement::CheckConnection());
        EXPECT_EQ(game::HostBridge::Calls(), Calls{});  // the check asks no host
    }
    // With no desktop to ask, the answer is false.
    testing_support::EngineHarness headless;
    EXPECT_FALSE(game::MyAdvertisement::CheckConnection());
}

TEST(HostBridge, TheDesktopHostAnswersAVideoWithNotReadyFromAnotherThread) {
    GameHarness h("host-desktop");
    h.frames(1);
    h.newFarm();
    game::MyAdvertisement::ShowFullWhenExit();
    EXPECT_EQ(game::MyAdvertisement::GetNameEmail(), "");
    // No host was installed here, so this is the one the game starts with. The cast gives access
    // to Deliver, and the test stops if the host is of another type.
    auto* desktop = dynamic_cast<game::DesktopHost*>(game::HostBridge::Activity().get());
    ASSERT_NE(desktop, nullptr);
    EXPECT_FALSE(desktop->isVungleReady());
    desktop->showRewardVideo();
    h.frames(1);
    EXPECT_EQ(notice(), "Video not ready :(");
    // Each pair is a callback name and its argument, where null means none. They are refused for
    // an argument too many, a missing number, text that is no number, a word that is no truth
    // value, a wrong interface and an unknown name.
    const std::pair<const char*, const char*> refused[] = {
        {"onRewarded", "1"},
        {"onRewardedVideoAdFailedToLoad", nullptr},
        {"onRewardedVideoAdFailedToLoad", "x"},
        {"onAdPlayableChanged", "yes"},
        {"IBanner.onRewarded", nullptr},
        {"onNothing", nullptr},
    };
    for (const auto& [callback, argument] : refused) {
        // A null pointer must not be turned into a std::string, so it becomes an empty optional.
        const auto a = argument != nullptr ? std::optional<std::string>(argument) : std::nullopt;
        // Deliver returns true when it refuses a callback and false when it accepts it.
        EXPECT_TRUE(desktop->Deliver(callback, a)) << callback;
    }
    EXPECT_EQ(gold(), 2000);
    // A name may carry its full interface or stand alone, as in the next call. After the frame the
    // purse holds exactly one reward, which also shows that the refused onRewarded queued nothing.
    EXPECT_FALSE(desktop->Deliver("com.quillmead.farm.IVungle.onAdEnd", std::nullopt));
    EXPECT_FALSE(desktop->Deliver("onAdUnavailable", "no fill"));
    h.frames(1);
    EXPECT_EQ(gold(), 2000 + game::VideoReward::kGold);
}

// The free-coin popup offers only what its host has; with neither videos nor sharing (the desktop) the
// chest stands alone in the middle of a narrower board.
TEST(HostBridge, TheFreeCoinPopupShowsTheButtonsOfTheHostsChannelsOnly) {
    using game::PopupFreeCoin;
    struct Case {
        const char* name;
        game::HostChannels channels;
        float width;
        float chestX;
    };
    // Any single channel keeps the board wide and the chest in its column; only the case without
    // channels expects the narrow board and the chest at x = 0.
    const Case cases[] = {
        {"all",
         {.rewardVideo = true, .vungle = true, .share = true},
         PopupFreeCoin::kWide,
         PopupFreeCoin::kChestX},
        {"second-network", {.vungle = true}, PopupFreeCoin::kWide, PopupFreeCoin::kChestX},
        {"share", {.share = true}, PopupFreeCoin::kWide, PopupFreeCoin::kChestX},
        {"none", {}, PopupFreeCoin::kNarrow, 0.0F},
    };
    for (const Case& c : cases) {
        GameHarness h(std::string("host-offers-") + c.name);
        auto host = std::make_shared<RecordingHost>();
        // Replaced before the farm starts, so that the game can never see the default channels.
        host->channels = c.channels;
        farmWith(h, host);
        ASSERT_TRUE(h.tap("ui:btnEvent"));
        h.seconds(0.4);
        const auto& popup = *dynamic_cast<PopupFreeCoin*>(game::GameScene::Instance()->popupFreeCoin.get());
        // Takes the parents into account, so a control under a hidden parent counts as hidden too.
        const auto shows = [](const auto& control) { return control->gameObject().activeInHierarchy(); };
        EXPECT_EQ(shows(popup.btnWatchRewardVideo), c.channels.rewardVideo) << c.name;
        EXPECT_EQ(shows(popup.btnWatchVideoVungLe), c.channels.vungle) << c.name;
        EXPECT_EQ(shows(popup.btnShareFace), c.channels.share) << c.name;
        // What a video pays is told only beside a video to watch.
        EXPECT_EQ(popup.videoPay->activeInHierarchy(), c.channels.AnyVideo()) << c.name;
        EXPECT_TRUE(shows(popup.btnFreeGold)) << c.name;
        EXPECT_FLOAT_EQ(popup.gameObject().getComponent<engine::RectTransform>()->sizeDelta.x, c.width)
            << c.name;
        EXPECT_FLOAT_EQ(popup.chestColumn->getComponent<engine::RectTransform>()->anchoredPosition.x,
                        c.chestX)
            << c.name;
        // Nothing is asked of the host after its channels, so opening the popup starts no video by
        // itself.
        EXPECT_EQ(game::HostBridge::Calls().back(), "getChannels") << c.name;
    }
}

// A video button of a host that has videos asks the host for the video and pays nothing itself.
TEST(HostBridge, TheVideoButtonsOfAHostWithVideosAskItForThem) {
    GameHarness h("host-video-buttons");
    farmWith(h, std::make_shared<RecordingHost>());
    const std::pair<const char*, const char*> buttons[] = {
        {"ui:PopupFreeCoin/btnWatchRewardVideo", "showRewardVideo"},
        {"ui:PopupFreeCoin/btnWatchVideoVungLe", "showVungle"},
    };
    for (const auto& [button, call] : buttons) {
        // A video button closes the popup, so each pass has to open it again.
        ASSERT_TRUE(h.tap("ui:btnEvent"));
        h.seconds(0.4);
        ASSERT_TRUE(h.tap(button)) << button;
        EXPECT_EQ(game::HostBridge::Calls().back(), call) << button;
        h.seconds(0.4);
        // This host never calls back, so the purse stays at 2000 although the video was asked for.
        EXPECT_EQ(gold(), 2000) << button;
        EXPECT_FALSE(game::GameScene::Instance()->popupFreeCoin->gameObject().activeInHierarchy()) << button;
    }
    ASSERT_TRUE(h.tap("ui:btnEvent"));
    h.seconds(0.4);
    // Sharing is offered by this host, yet the button answers with a notice.
    ASSERT_TRUE(h.tap("ui:PopupFreeCoin/btnShareFace"));
    h.seconds(0.4);
    EXPECT_EQ(notice(), "Function is growing");
}

}  // namespace
