#pragma once
// How an employee's payroll counts time: 1, by hours (references in
// minutes); 2, by days (references in days, minutes kept as the base).
// Used alike by the procedures and the pre-calculation.

// The company's FOLHAHORADIA decides: 2 counts days, 1 counts hours. The
// salary kind (TipoSalario) does not change the answer: an hourly or a
// monthly salary is paid by days when the company counts days. Any other
// setting is answered as it is, and callers, which test 1 and 2 only, treat
// it as neither.
int PegarFolhaHoraDia(int folhaHoraDia, int tipoSalario);
