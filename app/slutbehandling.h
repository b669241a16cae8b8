// The end of a group: save, abandon or delete it.
#pragma once

// Runs the end menu; true when the group has ended, false when processing
// of the group goes on.
bool Slut_Behandling();
