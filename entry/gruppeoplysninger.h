// The checks behind the settings and naming forms (tables 1, 8 and 6).
#pragma once

void Kontrol_Ny_Gruppe(int& felt, int& visning);

// The settings form of a group in processing checks a cut in rounds against
// the points its players hold; it is begun with the group as it stands
// before the form changes it.
void Begynd_Kontrol_Gruppe();
void Kontrol_Gruppe(int& felt, int& visning);
void Kontrol_Navne(int& felt, int& visning);
