#pragma once
// History of a teacher's class types in the month: the hours of every row
// paid in proportion to the days it was valid, and the start of a class type
// for the twelfths taken back to its first row. Works on the container's
// cursors of the employee being calculated; nothing is written to the
// database.
#include <vector>

class TCalculoContainer;
namespace pl {
class TnClientDataSet;
}

// How the class-type rows of the employee take the hours of a history cursor.
struct TRegraHorasProfHistorico {
  std::vector<int> StatusProporcional;  // rows prorated over their own days
  std::vector<int> StatusZerado;        // rows that start with no hours
  int StatusHistorico = 0;              // history rows whose hours are added
  std::vector<int> StatusRecebe;        // rows that receive them
};

// Days of the month the teacher hours are divided by: the termination day
// in a termination (types 60, 61), else the container's teacher month.
int DiasMesHorasProf(TCalculoContainer& c);

// For every class-type row of the employee whose class type has a history
// row ending in the period (and a row in the clone): prorates or zeroes its
// hours, then adds the prorated hours of the history rows of the class type,
// moving the row's start back to the earliest of them.
void AjustarHorasProfPeloHistorico(TCalculoContainer& c, pl::TnClientDataSet* historico,
                                   const TRegraHorasProfHistorico& regra);

class TnmoxOControleHistAulaProf {
 public:
  explicit TnmoxOControleHistAulaProf(TCalculoContainer* AContainer) : FContainer(AContainer) {}
  void Executar();
  void AjustarHistoricoTrocaEscala();
  void AjustarDataParaCalcAvos();
  void AjustarDataParaCalcAvosTrocaEscala();
  void AjustarDataParaCalcAvosBaixaResilicao();
  void AjustarDataParaCalcAvosBaixaParcial();

 private:
  // DATAINICIALPARAAVO of the employee's rows: the earliest of its own and of
  // the starts of the same class type in the history cursor.
  void AjustarDataParaCalcAvos(pl::TnClientDataSet* historico);

  TCalculoContainer* FContainer;  // not owned
};
