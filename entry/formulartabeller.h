// The definition of the nine form tables at start-up: fields, pictures,
// links, messages and the hooks of each entry screen.
#pragma once

void Definer_Formularer();
