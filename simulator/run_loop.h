#pragma once
// The unit's run loop: On starts the unit from its factory settings (the user timer and an open
// popup stay as Off left them), shows the two start screens and then runs it frame by frame until
// Off. It is a state machine stepped one frame at a time by the host's idle timer, so window events
// are handled between frames and no event loop is ever nested.
#include <cstdint>
#include <ctime>

#include "simulator/host_controls.h"

extern std::uint8_t StopRequested;   // 0 while the unit may run
extern std::uint16_t MagvarCounter;  // tick events since the last magnetic variation refresh

constexpr std::uint32_t StartScreenFrames = 2500;

enum class RunState : std::uint8_t { Off, StartScreen1, StartScreen2, Running };

class UnitRunLoop {
public:
    explicit UnitRunLoop(HostControls& host) : host_(host) {}

    // On: runs the start-up sequence and enters start screen 1. Pressed while the unit runs, it
    // restarts the start-up in this same loop.
    void Start();
    // Off: the frame in progress finishes and the loop stops before the next frame.
    void RequestStop() { StopRequested = 1; }
    // One step: one start-screen frame or one unit frame. Returns false once the unit is off.
    bool Step();

    RunState State() const { return state_; }

private:
    void Enter(RunState state);
    void BeginStartScreen(RunState screen);
    void StepStartScreen();
    void FinishStartUp();
    void RunFrame();
    void ReadControls();
    void ReadUlPowerControls();

    HostControls& host_;
    RunState state_ = RunState::Off;
    std::uint32_t startScreenFrames_ = 0;
};

// A frame's clock step: PcClock and LocalClock from the PC's time, seconds since 1970.
void UpdateClocks(std::time_t now);

// The channel processing of one frame, in its fixed order: volts, OAT, cold junction, tank levels,
// the twelve EGT/CHT channels; RPM 1 and the fuel computer without an engine-control unit; the four
// analog inputs by their type; MAP, fuel pressure and current when shown.
void ProcessChannels();

// The two start screens, drawn into FrameBuffer.
void DrawStartScreen1();
void DrawStartScreen2();
