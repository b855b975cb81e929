#pragma once
// The step screens of the automated run that other parts of the suite give
// ("TnmoxDPCalculoPIS",
// "TnmoxDPCalculoGRCSFunc"). Each one accepts the values
// its step hands over and lists them (alias=value, in the order of its items)
// as an information line of the run's notice tree; the debit ones record
// their step as an error. The screens register themselves; this header
// declares nothing else.
