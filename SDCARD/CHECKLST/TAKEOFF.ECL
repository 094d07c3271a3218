BEFORE TAKE-OFF
PARKING BRAKE ................ SET
FLIGHT CONTROLS ...... FREE, CORRECT
FUEL VALVE ..................... ON
FUEL QUANTITY ............. CHECKED
TRIM ................... TAKE-OFF
FLAPS .................. TAKE-OFF
ENGINE RUN-UP ........ PER MANUAL
IGNITION ............ CHECK BOTH
ENGINE INSTRUMENTS ...... GREEN
HARNESSES AND DOORS ..... SECURE
TRANSPONDER ................ ALT
LIGHTS ...................... ON
