/*
 * Sets up the engine's globals, runs the frames and saves when the application loses focus or
 * ends. The constructor provides the devices first and then the services built on them. RunFrame
 * fixes the order in which the systems see a frame: time and input, physics, components and tasks,
 * late work, drawing, and clean-up at the end. SetFocused and the destructor share Persist for
 * saving.
 */
#include "engine/app/Application.h"

#include "engine/app/Lifecycle.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Settings.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/OffscreenDisplay.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Application::Application(const ApplicationOptions& options, Platform platform) {
    // Globals end newest first, so the devices outlive everything that uses them.
    startTime = ProvideGlobal(std::move(platform.clock)).Seconds();
    // Without a display from the platform the engine runs on an offscreen one, so the rest of the
    // code finds a Display either way.
    ProvideGlobal<Display>(platform.display ? std::move(platform.display) : std::make_unique<OffscreenDisplay>());
    ProvideGlobal(std::make_unique<Haptics>(std::move(platform.vibrationMotor)));
    ProvideGlobal(std::make_unique<DeviceInfo>(std::move(platform.deviceInfo)));

    const DataFolder& dataFolder = ProvideGlobal(std::make_unique<DataFolder>(options.dataFolder));
    ProvideGlobal(std::make_unique<Settings>(options.contentFolder, options.dataFolder));
    ProvideGlobal(std::make_unique<Preferences>(dataFolder));
    ProvideGlobal(std::make_unique<RandomGenerator>(options.seed));
    ProvideGlobal(std::make_unique<ContentLibrary>(options.contentFolder));
    // Early, so that they outlive every global that holds a handle to a task or a tween.
    Global<Scheduler>();
    Global<TweenRunner>();
    // The game may ask for the screen's size before the first frame.
    Global<Display>().Update();
}

// Handlers for quitting and saving run while the scene still exists, so Shutdown has to come last.
Application::~Application() {
    Global<Lifecycle>().OnQuitting.RaiseIsolated("quitting");
    Persist();
    Global<Scene>().Shutdown();
}

void Application::RunFrame() {
    Display& display = Global<Display>();
    Time& time = Global<Time>();
    ComponentRunner& components = Global<ComponentRunner>();
    Scheduler& tasks = Global<Scheduler>();

    // Engine time counts from the start of the application, not from the clock's own zero.
    time.BeginFrame(Global<Clock>().Seconds() - startTime);
    display.Update();
    Global<Input>().BeginFrame();
    Global<PointerRouter>().RunFrame();

    // First frames come before physics, so that a new component has had its own before its first
    // physics step.
    components.RunFirstFrames();

    // A frame may hold no physics step or several. Tasks of this phase run after each step and so
    // see its result.
    while (time.TakePhysicsStep()) {
        components.RunPhysicsStep();
        Physics::Step();
        tasks.Run(TaskPhase::PhysicsStep);
    }

    components.RunFrame();
    Navigation::Update();
    tasks.Run(TaskPhase::Frame);
    Global<TweenRunner>().Step();
    // Runs after the tweens have stepped, so tasks that resume here see this frame's tween values.
    tasks.Run(TaskPhase::Join);

    // Components, tasks and tweens have done their main work for the frame by now, so late code
    // can follow where things ended up.
    components.RunLateFrame();
    Global<ParticleRunner>().Advance();
    Global<Mixer>().Update();
    Global<Haptics>().Update();

    // A hidden display skips only the drawing; the game and its end-of-frame work go on.
    if (display.IsVisible()) {
        Renderer::Draw();
        display.Present();
    }

    tasks.Run(TaskPhase::EndOfFrame);
    Global<Scene>().EndFrame();
    Global<Preferences>().EndFrame();
}

void Application::SetFocused(bool value) {
    // Stores the new value and compares the old one, so a repeated report of the same focus raises
    // nothing.
    if (std::exchange(focused, value) == value) return;
    Global<Lifecycle>().OnFocus.RaiseIsolated("changing focus", focused);
    Global<Lifecycle>().OnPause.RaiseIsolated("pausing", !focused);
    // A mobile system may end an application in the background without running its destructor, so
    // progress is saved as soon as focus goes.
    if (!focused) Persist();
}

void Application::Persist() {
    Global<Lifecycle>().OnPersist.RaiseIsolated("saving");
    // Flushed after the handlers, so that preferences they set are written too.
    Global<Preferences>().Flush();
}

} // namespace engine
