// SPDX-License-Identifier: MIT
// An upright granite headstone on grass, lit by a low afternoon sun.
// make-pictures.sh renders it at twice the picture's size and shrinks it.
#version 3.7;
#include "colors.inc"
#include "functions.inc"
#include "rand.inc"

global_settings {
    assumed_gamma 1.0
    max_trace_level 8
    radiosity {
        pretrace_start 0.08 pretrace_end 0.01
        count 120 nearest_count 6 error_bound 0.9 recursion_limit 1
        low_error_factor 0.5 gray_threshold 0.0 brightness 1.0
    }
}

#declare Seed = seed(20240613);

camera {
    perspective
    location <-0.38, 0.55, -2.1>
    look_at  <0.0, 0.47, 0.0>
    right x * 140 / 252
    up y
    angle 30
    aperture 0.045
    blur_samples 24
    focal_point <0, 0.55, -0.08>
    confidence 0.9
    variance 1/256
}

// Warm low sun from the left, and the blue of the sky.
light_source {
    <-70, 45, -25>, rgb <1.25, 1.12, 0.95>
    area_light <6, 0, 0>, <0, 0, 6>, 5, 5 adaptive 1 jitter circular orient
}
sky_sphere {
    pigment {
        gradient y
        color_map {
            [0.00 rgb <0.86, 0.88, 0.86>]
            [0.12 rgb <0.62, 0.74, 0.90>]
            [0.60 rgb <0.30, 0.48, 0.82>]
        }
    }
}

// ---------------------------------------------------------------- the stone
#declare StoneW = 0.62;     // width
#declare StoneH = 0.86;     // height to the top of the arch
#declare StoneT = 0.14;     // thickness
#declare ArchR  = StoneW / 2;

#declare StoneShape = union {
    box { <-StoneW / 2, 0, -StoneT / 2>, <StoneW / 2, StoneH - ArchR, StoneT / 2> }
    intersection {
        cylinder { <0, StoneH - ArchR, -StoneT / 2>, <0, StoneH - ArchR, StoneT / 2>, ArchR }
        plane { -y, -(StoneH - ArchR) }
    }
}

// Dark grey polished granite with feldspar flecks, and a rougher, lighter tone on the cut sides.
#declare GranitePolished = texture {
    pigment {
        granite scale 0.35
        turbulence 0.3
        color_map {
            [0.00 rgb <0.030, 0.030, 0.034>]
            [0.40 rgb <0.050, 0.050, 0.056>]
            [0.60 rgb <0.100, 0.098, 0.100>]
            [0.72 rgb <0.040, 0.040, 0.045>]
            [0.90 rgb <0.180, 0.170, 0.165>]
            [1.00 rgb <0.030, 0.030, 0.030>]
        }
    }
    normal { granite 0.015 scale 0.05 }
    finish { diffuse 0.7 specular 0.6 roughness 0.004 reflection { 0.06, 0.25 fresnel } conserve_energy }
}
#declare GraniteRough = texture {
    pigment {
        granite scale 0.05
        color_map {
            [0.00 rgb <0.20, 0.20, 0.21>]
            [0.50 rgb <0.32, 0.32, 0.33>]
            [0.80 rgb <0.44, 0.43, 0.42>]
            [1.00 rgb <0.16, 0.16, 0.17>]
        }
    }
    normal { granite 0.6 scale 0.012 }
    finish { diffuse 0.8 specular 0.05 roughness 0.1 }
}
#declare Engraved = texture {
    pigment { rgb <0.78, 0.70, 0.52> }
    normal { granite 0.2 scale 0.01 }
    finish { diffuse 0.85 specular 0.02 }
}

#declare Lettering = union {
    // A small cross, then three lines of cut letters.
    box { <-0.006, 0.660, -0.01>, <0.006, 0.748, 0.01> }
    box { <-0.030, 0.715, -0.01>, <0.030, 0.727, 0.01> }
    text { ttf "timrom.ttf" "IN LOVING" 0.02, 0 scale <0.050, 0.050, 1> translate <-0.140, 0.585, -0.01> }
    text { ttf "timrom.ttf" "MEMORY" 0.02, 0 scale <0.050, 0.050, 1> translate <-0.105, 0.530, -0.01> }
    text { ttf "timrom.ttf" "R.I.P." 0.02, 0 scale <0.095, 0.095, 1> translate <-0.125, 0.380, -0.01> }
    box { <-0.16, 0.335, -0.01>, <0.16, 0.339, 0.01> }
}

#declare Cut = object { Lettering translate z * (-StoneT / 2 - 0.004) texture { Engraved } }

union {
    // Polished all round, with the cut letters rough and pale.
    difference {
        object { StoneShape texture { GranitePolished } interior { ior 1.55 } }
        object { Cut }
    }
    // The base the stone stands on, half sunk into the lawn.
    box { <-0.40, -0.10, -0.14>, <0.40, 0.0, 0.14> texture { GraniteRough } }
    translate y * 0.06
    rotate y * 8
}

// ---------------------------------------------------------------- the lawn
plane {
    y, 0
    texture {
        pigment {
            bozo scale 0.15
            color_map {
                [0.0 rgb <0.06, 0.12, 0.03>]
                [0.5 rgb <0.10, 0.20, 0.04>]
                [1.0 rgb <0.16, 0.22, 0.06>]
            }
        }
        normal { bumps 0.6 scale 0.01 }
        finish { diffuse 0.8 specular 0.02 }
    }
}

// One curved blade of grass as a small mesh, bent forwards along +z.
#macro Blade(H, W, Bend)
    mesh {
        #local N = 5;
        #local I = 0;
        #while (I < N)
            #local T0 = I / N;
            #local T1 = (I + 1) / N;
            #local P0 = <0, H * T0, Bend * T0 * T0>;
            #local P1 = <0, H * T1, Bend * T1 * T1>;
            #local W0 = W * (1 - T0);
            #local W1 = W * (1 - T1);
            triangle { P0 - x * W0 / 2, P0 + x * W0 / 2, P1 + x * W1 / 2 }
            triangle { P0 - x * W0 / 2, P1 + x * W1 / 2, P1 - x * W1 / 2 }
            #local I = I + 1;
        #end
    }
#end

#declare GrassTex = array[3] {
    texture { pigment { rgb <0.14, 0.30, 0.05> } finish { diffuse 0.8 specular 0.15 roughness 0.05 } },
    texture { pigment { rgb <0.22, 0.38, 0.07> } finish { diffuse 0.8 specular 0.15 roughness 0.05 } },
    texture { pigment { rgb <0.30, 0.40, 0.10> } finish { diffuse 0.8 specular 0.10 roughness 0.05 } }
}
#declare Blades = array[3];
#declare Blades[0] = Blade(0.07, 0.006, 0.02)
#declare Blades[1] = Blade(0.10, 0.007, 0.035)
#declare Blades[2] = Blade(0.055, 0.005, 0.012)

union {
    #local K = 0;
    #while (K < 26000)
        #local Px = -1.1 + 2.2 * rand(Seed);
        #local Pz = -1.6 + 2.6 * rand(Seed);
        // Denser and a little taller in front of the camera; none inside the base.
        #if (!(abs(Px) < 0.40 & abs(Pz) < 0.15))
            object {
                Blades[floor(3 * rand(Seed))]
                texture { GrassTex[floor(3 * rand(Seed))] }
                scale <1, 0.7 + 0.7 * rand(Seed), 1>
                rotate x * (rand(Seed) * 20 - 10)
                rotate y * (rand(Seed) * 360)
                translate <Px, 0, Pz>
            }
        #end
        #local K = K + 1;
    #end
}

// ---------------------------------------------------------------- behind
// Two other stones further back, out of focus, and a dark hedge line.
box { <-0.25, 0, -0.06>, <0.25, 0.62, 0.06> texture { GraniteRough } rotate y * -12 translate <-1.4, 0, 3.2> }
union {
    box { <-0.22, 0, -0.07>, <0.22, 0.45, 0.07> }
    cylinder { <0, 0.45, -0.07>, <0, 0.45, 0.07>, 0.22 }
    texture { pigment { rgb <0.42, 0.40, 0.38> } normal { granite 0.4 scale 0.02 } finish { diffuse 0.8 } }
    rotate y * 20 translate <1.5, 0, 4.5>
}
plane {
    y, 0
    texture { pigment { rgb <0.09, 0.17, 0.04> } finish { diffuse 0.7 } }
    clipped_by { plane { -z, -1.0 } }
}
#declare Hedge = union {
    #local K = 0;
    #while (K < 60)
        sphere { <-8 + 16 * rand(Seed), 0.6 + 1.6 * rand(Seed), 0>, 0.8 + 0.9 * rand(Seed) }
        #local K = K + 1;
    #end
}
object {
    Hedge
    texture {
        pigment { bozo scale 0.3 color_map { [0 rgb <0.03, 0.07, 0.025>] [1 rgb <0.10, 0.17, 0.05>] } }
        normal { bumps 1 scale 0.1 }
        finish { diffuse 0.8 }
    }
    translate z * 10
}
