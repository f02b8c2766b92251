// What the MCP asks of the CDU screens: the VNAV pages follow a descent begun from the MCP, and an entry the
// MCP has made redundant leaves the scratchpad.
#pragma once

// A CDU showing the VNAV pages turns to DES.
void cdu_vnav_show_descent();
// Each scratchpad holding exactly `text` is emptied.
void cdu_scratchpad_withdraw(const char* text);
