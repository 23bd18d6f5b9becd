// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/views/view_interfaces.h"

// A screen below the one under test (the title, the exploration view, the new-game slot choice): it
// counts how often it is made current again and hears the answers it is given.
class StandInView : public IView, public IViewWithAlert {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    void SetActive(bool act) override { activated += act ? 1 : 0; }
    void OnButton(int) override {}
    void SetResponse(bool response) override { responses.push_back(response); }
    std::vector<bool> responses;
    int activated = 0;
};

// A screen in a chain of them: it steps back to the view it was opened from, or stays, and counts
// how often it is made current again.
class ChainedView : public IView {
public:
    void StartView(IView* lastview) override { lastView = lastview; }
    IView* EndView() override { return lastView ? lastView : this; }
    void SetActive(bool act) override {
        if (act) ++reactivated;
    }
    void OnButton(int) override {}
    IView* lastView = nullptr;
    int reactivated = 0;
};
