#pragma once
// Days of salary balance of a termination, from the hours of salary balance
// that the pre-calculation found.

struct TnEntradaSaldoSalario {
  double Horas = 0;                // H: hours of salary balance
  double HorasFerias = 0;          // V: vacation hours inside them
  double CargaDiaria = 0;          // W: daily workload, in the same unit
  int DiasMes = 30;                // M: days of the termination date's month
  int DiaRescisao = 0;             // day of the termination date
  int TipoPgtoFeriasMensal = 0;    // T: vacation payment type of monthly workers
  int PgtoDemMens = 0;             // P: company's payment of dismissed monthly workers
  bool Mensalista = false;         // salary type 1 or 7
  bool FeriasContaNoSaldo = true;  // the vacation situation counts in the salary balance
};

// Monthly workers round to the nearest day (halves to even) over a month of
// at least 30 days; the others take whole days. Never above the month's
// days (30 at least); 0 when the daily workload is 0.
int CalcularDiasSaldoDeSalario(const TnEntradaSaldoSalario& e);
