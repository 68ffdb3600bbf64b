#pragma once
// Reads a level source. One statement per line, '#' starts a comment, words are separated by blanks,
// options are name=value words after the fixed arguments:
//
//   level N                      title TEXT...               mood day|dusk|night|winter|winternight
//   set KEY VALUE                (an info.zqi key)
//   ground X H [X H ...]         terrain height along the soldiers' line; hills A: height of the hills behind
//   water H                      the level has water at height H
//   prop FILE X Z SCALE          tree|grass|plant X Z SCALE [v=1..3]
//   scatter WHAT FROM TO STEP ZMIN ZMAX SMIN SMAX     (WHAT: tree, grass, plant or an image file)
//       prop options: y= (over the ground) at= (absolute height) detail= name= flip fade
//   box X WIDTH HEIGHT [y=BOTTOM] [material=M] [inset=I]     platform X WIDTH TOP [material=M] [thick=T]
//       both also take look=FILE (stacked under the top, down into the ground) and rail=FILE (standing on it)
//   solid FILE X [scale=S] [z=Z] [y=] [material=M]   a prop with a collision box of its size
//   building FILE X [scale=S] [z=Z]                   a prop the player walks through
//   bot X TYPE [d=] [p=] [v=] [g=] [y=]               bot2 ...: the capture-the-flag second wave
//   pickup X KIND [y=]   (KIND: clip life health rapid shield triple freeze energy station or a number)
//   popup XL XR TEX
#include "LevelSource.h"

#include <string>
#include <string_view>

namespace content::levels {

// False with "name:line: what" in error for the first statement that does not parse.
bool ParseLevel(std::string_view text, const std::string& name, LevelSource& level, std::string& error);

} // namespace content::levels
