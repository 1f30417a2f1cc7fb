#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

class SelectCustom;
class Widget;
struct S_UserInfo;

/// The list of the five special levels, over the level map. An entry that is reached leads to its level's panel.
class TrialLayer final : public BaseLayer {
public:
    explicit TrialLayer(SelectCustom* map) : levelMap(map) {}

    void init() override;
    void createTrial(const S_UserInfo& user);

private:
    void setUpEntry(int entry, int level, bool reached);
    void trialEvent(const Widget& sender);
    void returnEvent();
    void close();

    SelectCustom* levelMap;
    Widget* trialPanel = nullptr;
};

}  // namespace peach
