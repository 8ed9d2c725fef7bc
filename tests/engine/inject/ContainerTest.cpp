/*
 * Checks how services are created, injected and disposed across the project container and the
 * scene's own. Ledger lives in the project and collects a text to which the scene's Bank and its
 * customers append, so the order of their calls can be read from one string. A second test covers
 * two classes that need each other.
 */
#include "engine/scene/Installer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct ILedger {
    virtual ~ILedger() = default;
    virtual std::string& Text() = 0;
};

struct Ledger final : Object, ILedger {
    std::string& Text() override { return text; }
    void Initialize() { text += "ledger "; }
    std::string text;
};

struct Bank {
    explicit Bank(ILedger& ledger) : ledger(ledger) {}
    void Initialize() { ledger.Text() += "open "; }
    void Dispose() { ledger.Text() += "close "; }
    ILedger& ledger;
};

struct BankInstaller final : Installer {
    void InstallBindings(Container& container) override { container.BindEager<Bank>(); }
};
REGISTER_COMPONENT(BankInstaller);

struct BankCustomer final : Component {
    // Injection must come before OnWake, which already uses the bank.
    void Construct(Bank& injected) { bank = &injected; }
    void OnWake() override { bank->ledger.Text() += "wake "; }
    void OnDestroyed() override { bank->ledger.Text() += "leave "; }
    Bank* bank = nullptr;
};
REGISTER_COMPONENT(BankCustomer);

using Containers = EngineTest;

TEST_F(Containers, ASceneGetsItsOwnServicesOnTopOfTheProjectsAndDisposesThemLast) {
    Container& project = Scene::ProjectContainer();
    // Both types lead to one object: Bank writes through ILedger and the test reads through
    // Ledger.
    project.BindEager<Ledger, ILedger>();
    project.Start();
    // The installer stands last in the scene, yet the customers before it receive their Bank.
    Load("[{name: A, BankCustomer: {}}, {name: Asleep, active: false, BankCustomer: {}}, {BankInstaller: {}}]");
    EXPECT_EQ(Find<BankCustomer>("Asleep").bank, Find<BankCustomer>("A").bank);
    Template::Load(DataValue::Map().Set("BankCustomer", {})).Instantiate();

    Load("[]");
    // Asleep is injected but neither wakes nor leaves, so the two pairs belong to A and the
    // instantiated customer. The bank closes after both have left.
    EXPECT_EQ(project.Get<Ledger>().text, "ledger open wake wake leave leave close ");
    EXPECT_THAT([&] { Load("- {name: Lost, BankCustomer: {}}"); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("test.yaml:2: Lost.*no service.*Bank")));
}

struct Egg;
struct Hen {
    void Construct(Egg& injected) { egg = &injected; }
    Egg* egg = nullptr;
};
struct Egg {
    explicit Egg(Hen& hen) : hen(hen) {}
    Hen& hen;
};

TEST(Container, ACircleResolvesThroughConstructAndThrowsThroughAConstructor) {
    // With Hen first, the hen exists by the time Construct asks for an Egg, which can then refer
    // to it. With Egg first, the constructor needs a Hen whose Construct asks for the unfinished
    // Egg, and that throws.
    for (const bool henFirst : {true, false}) {
        Container container;
        container.Bind<Hen>();
        container.Bind<Egg>();
        if (henFirst) {
            EXPECT_EQ(&container.Get<Hen>().egg->hen, &container.Get<Hen>());
        } else {
            EXPECT_THROW(container.Get<Egg>(), std::logic_error);
        }
    }
}

} // namespace
} // namespace engine
