#pragma once
// Display text of an event's reference quantity, by the event's reference
// kind (REFEREVENTO of EVENTO):
//   hours (1)      the quantity is held in minutes: "hh:nn" (13200 -> "220:00"),
//                  or hundredths of an hour ("220,00") when the company shows
//                  hours in hundredths (HORACENT "1" of CFGEMPRESAMOX);
//                  with the unit: " hs" appended;
//   percentage (3) two decimals ("12,50"); with the unit: " %" appended;
//   any other kind (days, value, unit, average, tax) and an event missing
//                  from the register: the plain number ("30", "2,5").
// The mask says how the text is built: "1" a plain number, "hh:nn" or
// "hh,cc" hours. Event kinds and company settings are read once per run.
#include <map>
#include <string>

class TmoxOMascEvento {
 public:
  virtual ~TmoxOMascEvento() = default;
  void SetCodigoEmpresa(int ACodigoEmpresa) { FCodigoEmpresa = ACodigoEmpresa; }
  int GetCodigoEmpresa() const { return FCodigoEmpresa; }

  // Virtual so a caller's test can give its own texts.
  virtual std::string GetReferEventEx(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoEvento,
                                      double AReferencia, bool AComUnidade);
  // The company set by SetCodigoEmpresa.
  std::string GetReferEventEx(int ACodigoFuncContr, int ACodigoEvento, double AReferencia, bool AComUnidade);
  std::string GetReferEventExMask(int ACodigoFuncContr, int ACodigoEvento, double AReferencia,
                                  bool AComUnidade);
  std::string GetReferEventExMask(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoEvento,
                                  double AReferencia, bool AComUnidade);

 private:
  int ReferEvento(int ACodigoEvento);
  bool HoraCentesimal(int ACodigoEmpresa);

  int FCodigoEmpresa = 0;
  std::map<int, int> FReferEvento;
  std::map<int, bool> FHoraCent;
};
