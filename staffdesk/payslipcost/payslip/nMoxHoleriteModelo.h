#pragma once
// The payslip's model in memory: one employee per payslip with the lines it
// prints and, when the payslip breaks by service taker, one taker per taker
// with that taker's lines. Rows and objects meet through the field maps.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteMaps.h"

class TnMoxHoleriteEvento;
class TnMoxHoleriteTomador;
using TnMoxListaEventosHolerite = std::vector<std::unique_ptr<TnMoxHoleriteEvento>>;
using TnMoxListaTomadoresHolerite = std::vector<std::unique_ptr<TnMoxHoleriteTomador>>;

// Sides of a payslip: types 1, 2 and 5 are earnings, any other a deduction.
bool EventoProvento(int ATipoEvento) noexcept;

// One printed line; CodigoEvento 0 is a line without event (text or total).
class TnMoxHoleriteEvento {
 public:
  virtual ~TnMoxHoleriteEvento() = default;
  int CodigoPerCalculo = 0;
  double BaseEvento = 0;
  std::string Chapeira;
  std::string ClassificacaoOrganograma;
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  std::string CodigoEstrutura;
  int CodigoEvento = 0;
  int CodigoFuncContr = 0;
  int CodigoOutEmp = 0;
  int CodigoProced = 0;
  std::string Descricao;
  int ModoPgto = 0;
  std::string NomeEmpresa;
  std::string NomeEstab;
  std::string NomeFunc;
  std::string NomeOutEmp;
  std::string Referencia;
  int TipoEvento = 0;
  double Valor = 0;
  int CodigoProfTipoAula = 0;
  int TipoIntegracao = 0;
  bool EHApenasTitulo = false;

  // The current row of the map's dataset into the properties (amounts as
  // exact decimals), and back; the caller puts the dataset in insert or
  // edit state and posts it.
  void CarregarDadosParaObjeto(TnMoxMapEvento& AMap);
  void DevolverDadosParaMap(TnMoxMapEvento& AMap) const;
  bool Provento() const noexcept { return EventoProvento(TipoEvento); }
};

// A service taker (work site) with its own lines.
class TnMoxHoleriteTomador {
 public:
  int Codigo = 0;
  std::string Nome;
  TnMoxListaEventosHolerite& ListaEventos() noexcept { return FListaEventos; }
  const TnMoxListaEventosHolerite& ListaEventos() const noexcept { return FListaEventos; }

 private:
  TnMoxListaEventosHolerite FListaEventos;
};

// One payslip: an employee contract in a calculation period.
class TnMoxHoleriteFuncionario {
 public:
  int CodigoPerCalculo = 0;
  std::string CBO;
  std::string Chapeira;
  std::string ClassificacaoOrganograma;
  int CodigoBanco = 0;
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  int CodigoFuncContr = 0;
  int CodigoOutEmp = 0;
  int CodigoTipoCalculo = 0;
  int CodigoTipoContr = 0;
  pl::TDateTime Compet = 0;
  std::string CPFFunc;
  pl::TDateTime DataAdm = 0;
  pl::TDateTime DataDem = 0;
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataInicialFolha = 0;
  pl::TDateTime DataFinalFolha = 0;
  pl::TDateTime DataNasc = 0;
  pl::TDateTime DataPgto = 0;
  pl::TDateTime DataPgtoFolha = 0;
  pl::TDateTime DataTransf = 0;
  std::string Descricaocargo;
  std::string Descrorganograma;
  std::string DescrTipoCalculo;
  std::string DescrTipoInscr;
  std::string DigitoAgencia;
  std::string DigitoConta;
  std::string EmiteEnvel;
  int FolhasHoraDia = 0;
  int FormaCalculo = 0;
  int GrauInstrucao = 0;
  std::string HoraCent;
  std::string Inscrfederal;
  int LivroReg = 0;
  int ModoPgto = 0;
  std::string NomeBanco;
  std::string NomeEmpresa;
  std::string NomeEstab;
  std::string NomeFunc;
  std::string NomeMunic;
  std::string NomeOutEmp;
  int NumeroAgencia = 0;
  std::string NumeroConta;
  std::string NumeroInscrINSS;
  std::string SiglaEstado;
  std::string TipoContr;
  int TipoInscr = 0;
  int TipoQuebraCaixa = 0;
  int TipoSalario = 0;
  std::string UtilRateio;
  double ValorSal = 0;
  std::string NumeroCTPS;
  std::string SerieCTPS;
  std::string SiglaEstadoCTPS;
  std::string CEPEnderEstab;
  std::string DescrTipoLograd;
  int DemissaoSemDissidio = 0;
  std::string EnderecoEstab;
  int CodigoSindDissidioEmp = 0;
  std::string NumEnderEstab;
  std::string ComplEnderEstab;
  std::string BairroEnderEstab;

  void CarregarDadosParaObjeto(TnMoxMapFuncionario& AMap);
  void DevolverDadosParaMap(TnMoxMapFuncionario& AMap) const;

  // The lines when the payslip does not break by taker; the takers when it
  // does. Both own their items.
  TnMoxListaEventosHolerite& ListaEventos() noexcept { return FListaEventos; }
  const TnMoxListaEventosHolerite& ListaEventos() const noexcept { return FListaEventos; }
  TnMoxListaTomadoresHolerite& ListaTomadores() noexcept { return FListaTomadores; }
  const TnMoxListaTomadoresHolerite& ListaTomadores() const noexcept { return FListaTomadores; }

 private:
  TnMoxListaEventosHolerite FListaEventos;
  TnMoxListaTomadoresHolerite FListaTomadores;
};

using TnMoxListaFuncionariosHolerite = std::vector<std::unique_ptr<TnMoxHoleriteFuncionario>>;
