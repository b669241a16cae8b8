// The expected score of one rating against another, behind main-menu item 2.
#pragma once

// Asks for two ratings in table 7 and shows both expected scores; repeats
// until ESC. Needs no group and changes nothing but the edit buffer's Rating.
void Vis_Forventet_Score();
