#pragma once
// Base of the hour-average procedures (023, 024 and 092): the hour-average
// settings of the union, the choice of the vacation receipt a base row
// refers to, and the dispatch of the averaged event by its structure.
#include <functional>
#include <string>

#include "wagecore/averages/nmoxOBaseMedias.h"

class TmoxOProcedBaseMediaHora : public TmoxOBaseMedias {
 public:
  TmoxOProcedBaseMediaHora();

  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfFerias; }
  int PegarCodigoTipo() override { return 61; }
  bool DesconsiderarMenorValorProporcional() override;
  void CarregarDadosMedia() override;

  bool SindicatoPagaMediaAdto13() const;
  bool EhMediaTipoAdicNoturno() const;

  // Row of the dispatch table for a structure (0: none), before the entry tests.
  static int LinhaDespacho(const std::string& AEstrutura);
  // Row the event enters, after the entry tests (0: none).
  int LinhaEntrada(const std::string& AEstrutura) const;
  // The row the last ExecutarInterno entered.
  int UltimaLinha() const { return FUltimaLinha; }

  // Shared rules of the procedure frame that this base consults.
  std::function<bool(const TDadosFerias&)> FReciboFeriasVencido;
  std::function<bool(const TDadosFerias&)> FReciboFeriasInd;
  std::function<bool(int)> FHeBaseProced90;
  std::function<bool(int)> FDescontarValoresJaPagos13;

 protected:
  // Computation of an entered row; the rows' own rules come with the
  // leave, vacation, termination and 13th-salary averages.
  virtual void CalcularLinha(int ALinha, int ACodigoEvento);
  // Rows of the 13th-salary averages.
  void CalcularLinha13Salario(int ALinha, int ACodigoEvento);
  // Expired vacation of a termination shared by acquisition period.
  void CalcularFeriasVencidasPerAquis(int ALinha, int ACodigoEvento);
  // Indemnified vacation of a termination, with its own memory texts.
  void CalcularLinhaFeriasIndenizadas(int ACodigoEvento, double AMH, double AVH, double ACM, bool ARescisao);
  // Any other leave code: base of the previous competence.
  void CalcularLinhaLicenca(int ACodigoEvento, double AMH, double AVH, double ACM);
  // Day and night minutes of a situation into FHorasDiurnas / FHorasNoturnas.
  void LerHorasSituacao(int ASituacao);
  // Memory kinds of the reference and the value.
  void MemoriaLinha(int ARefer, int AValor);

  std::uint8_t FEstrut78 = 0;
  double FValorCalculo1 = 0;
  std::string FCodigoEstrut1;
  std::uint8_t FEstrut12 = 0;
  std::uint8_t FEstrut45 = 0;
  int FUltimaLinha = 0;
  // The 13th advance rows computed and ask for the discount of amounts already paid.
  bool FDescontar13 = true;
};
