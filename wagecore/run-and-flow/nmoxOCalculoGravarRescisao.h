#pragma once
// The termination recording of the current employee with the run's steps
// (types 60 and 61 outside a resilição and a vacation receipt).
class TmoxOCalculo;

void GravarRescisaoCalculo(TmoxOCalculo& calc);
