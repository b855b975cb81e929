#pragma once
// Substituto: the step screens of the automated run that other parts of the
// suite will give. Each one accepts the values its step hands over, lists
// them (alias=value, in the order of its items) as an information line of the
// run's notice tree, and writes its step's statuses as the real screen does.
// Four of them ("TnmoxDPCalculoGPS", "TnMoxDPCalculoIRRFTercOutEmp",
// "TnmoxDPCalculoPIS", "TnmoxDPCalculoGRCSFunc") belong to the suite outside
// this program and stay as they are. The screens register themselves; this
// header declares nothing else.
