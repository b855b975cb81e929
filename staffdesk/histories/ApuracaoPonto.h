#pragma once
// The time-clock tally of one employee without a database: the punches of
// each day against the day's schedule and the pre-calculated days, turned
// into minutes of the events of the company's time-clock relation.
// Times are minutes from midnight; a time of the next day is minute + 1440.
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "wagebase/payroll-records/Dadosprecalculo.h"

class TCalculoContainer;
class TmoxOPreCalculo;
class TDadosEvento;

namespace staffdesk {

using TnArrayDadosHorarios = std::vector<TDadosHorarios>;

// A row of PONTORELAC: the events of one kind of minutes.
struct TRelacaoPonto {
  int TipoHorario = 0;  // 1 working day, 2 day off, 3 holiday, 4 compensated, 5 rest day, 99 absences
  int EventoDiurno1 = 0;
  int EventoNoturno1 = 0;
  int EventoDiurno2 = 0;
  int EventoNoturno2 = 0;
  int Limite = 0;  // minutes of the first tier per day; 0 or less: none
};

// The eight punch columns of a day (ENTRADAUM..SAIDAQUATRO); null reads 0.
using TBatidasDia = std::array<int, 8>;

// The day's schedule intervals split at the punches: a single continuous
// interval is cut at every intermediate exit, and a pair outside it gets a
// zero-length interval at its entry.
class THorarioVirtual {
 public:
  THorarioVirtual(TnArrayDadosHorarios dadosPonto, const TnArrayDadosHorarios& horario)
      : FDadosPonto(std::move(dadosPonto)), FHorario(horario) {}
  void Executar();
  TnArrayDadosHorarios FHorarioVirtual;

 private:
  TnArrayDadosHorarios FDadosPonto;
  const TnArrayDadosHorarios& FHorario;
};

class TApuracaoPonto {
 public:
  // Relation rows in the order read.
  std::vector<TRelacaoPonto> Relacao;
  int FTolerancia = 0;     // per deviation, minutes
  int FToleranciaDia = 0;  // running deviation of a day, minutes
  bool FControleCompensado = false;
  // The punches of the period by day (whole date).
  std::map<int, TBatidasDia> Batidas;
  // The intervals of a schedule code, ordered by Seq then entry.
  std::function<TnArrayDadosHorarios(int codigoHorario)> Horario;

  // Empties the container's calculated-event lists, then tallies and posts
  // each day slot 1..32 of its pre-calculation.
  void Processar(TCalculoContainer& c);

  // AFim − AInicio, AFim taken on the next day when earlier.
  static int PegarTempoEntreHoras(int inicio, int fim) { return (fim < inicio ? fim + 1440 : fim) - inicio; }

  TDadosSituacao FNormal, FFolga, FFeriado, FCompensado, FDSR, FFaltas;
  bool FPrimeiraExtraDiurna = false;

 private:
  // False when the slot holds no pre-calculated day (nothing to post).
  bool ApurarDia(const TmoxOPreCalculo& pc, int dia, bool estrito);
  TDadosSituacao& Acumulador(const TDadosPreCalc& d);
  TDadosSituacao* AcumuladorRelacao(int tipoHorario);
  void AdicionarHoras(TDadosSituacao& acc, int minutos, bool diurno);
  void Chegada(TDadosSituacao& acc, int ps, int vs, int d, int n);
  void Partida(TDadosSituacao& acc, int pe, int ve, int d, int n);
  void Extra(TDadosSituacao& acc, int ps, int pe, int referencia, int d, int n);
  void SomarBatidasDia(const TBatidasDia* batidas, TDadosSituacao& acc, const TmoxOPreCalculo& pc);
  void CalcularFaltasHorario(const TnArrayDadosHorarios& horario, const TnArrayDadosHorarios& pares,
                             const TmoxOPreCalculo& pc);
  void LancarEventos(TCalculoContainer& c, const TDadosSituacao& acc, const TRelacaoPonto& rel);
};

}  // namespace staffdesk
