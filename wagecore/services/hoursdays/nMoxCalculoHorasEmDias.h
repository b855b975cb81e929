#pragma once
// An event's reference in hours shown in days ("3 Dias"): normal hours by the
// employee's daily working time, leave and absence hours by the employee's
// absence records; other events by the event's own mask.
#include <memory>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

class TmoxOMascEvento;

// Structures always shown in days, and those that keep one decimal.
extern const char* const ESTRUTURADEFALTAS[13];
extern const char* const ESTRUTURASNAOTRUNC[8];

class TnMoxCalculoHorasEmDias {
 public:
  virtual ~TnMoxCalculoHorasEmDias() = default;
  std::string FormatarHoraEmDia();
  double ReferenciaEmDias() const { return FReferenciaEmDias; }
  bool FuncHorista() const { return FTipoSalario == 5; }

 protected:
  TnMoxCalculoHorasEmDias(int codigoEmpresa, int codigoFuncContr, int codigoEvento, double ceReferEvent,
                          pl::TDateTime compet, std::string codigoEstrutura, bool estruturaValidaConverterEmDias,
                          pl::TnClientDataSet* cursorFuncionario, TmoxOMascEvento* mascEvento);
  virtual int BuscarOpcaoDias() = 0;
  virtual void CalcularHorasEmDias() = 0;

  // The month's days by the company's option of the admission or dismissal
  // month, and 30 for an hourly-paid employee.
  int BuscarDiasDoMesParamEmpresa();
  int BuscarDiasMes();
  bool MesAdmissao() const;
  bool MesDemissao() const;
  // The day option of the admission or dismissal month; `outro` otherwise.
  int OpcaoDoMes(int outro) const;

  int FCodigoEmpresa, FCodigoFuncContr, FCodigoEvento;
  double FCeReferEvent;
  double FReferenciaEmDias = 0;
  pl::TDateTime FCompet;
  std::string FCodigoEstrutura;
  bool FEstruturaValidaConverterEmDias;
  pl::TnClientDataSet* FCursorFuncionario;  // not owned
  TmoxOMascEvento* FMascEvento;             // not owned
  int FTipoSalario = 0, FPgtoDemMens = 0, FPgtoAdmMens = 0, FDiasMesAdmissao = 0;
  pl::TDateTime FDataAdmissao = 0, FDataDemissao = 0;
};

class TnMoxCalculoHorasNormalEmDias : public TnMoxCalculoHorasEmDias {
 public:
  TnMoxCalculoHorasNormalEmDias(int codigoEmpresa, int codigoFuncContr, int codigoEvento, pl::TDateTime compet,
                                std::string codigoEstrutura, bool estruturaValidaConverterEmDias, double ceReferEvent,
                                double refHorasMensal, double refHorasTrab, double cargaHorariaDiaria,
                                pl::TnClientDataSet* cursorFuncionario, TmoxOMascEvento* mascEvento);

 protected:
  int BuscarOpcaoDias() override { return OpcaoDoMes(0); }
  void CalcularHorasEmDias() override;

 private:
  double FRefHorasMensal, FRefHorasTrab, FCargaHorariaDiaria;
};

class TnMoxCalculoHorasAfastamentoEmDias : public TnMoxCalculoHorasEmDias {
 public:
  TnMoxCalculoHorasAfastamentoEmDias(int codigoEmpresa, int codigoFuncContr, int codigoEvento,
                                     int opcaoDiasMesCfgEmpMOX, double ceReferEvent, pl::TDateTime compet,
                                     std::string codigoEstrutura, bool estruturaValidaConverterEmDias,
                                     pl::TDateTime dataInicialFolha, pl::TDateTime dataFinalFolha,
                                     pl::TnClientDataSet* cursorFuncionario, TmoxOMascEvento* mascEvento);
  // The situation-type position a structure selects (0: none).
  static int PosicaoSituacaoDaEstrutura(const std::string& estrutura);

 protected:
  int BuscarOpcaoDias() override { return OpcaoDoMes(FOpcaoDiasMesCfgEmpMOX); }
  void CalcularHorasEmDias() override;

 private:
  void BuscarCodigoSituacao();
  void BuscarAfastamento();
  void AtualizarDatasAfastamento();
  int DiasAfastamento() const;
  void CalcularHoraNormalDiurna();
  void CalcularHoraAfastamentoDiurna();
  double CalcularHoraAfastamentoLicMedicaDiurna();

  pl::TDateTime FDataInicialFolha, FDataFinalFolha;
  pl::TDateTime FDataInicioAfast = 0, FDataFimAfast = 0;
  double FDiasLicMedica = 0;
  std::string FTipoSituacao = "00";
  pl::TDateTime FDataInicioLicMedica = 0;
  std::unique_ptr<pl::TnClientDataSet> FCursorAfastamento;
  int FPosicaoSituacao = 0;
  int FOpcaoDiasMesCfgEmpMOX;
};

// The cursors and the company option the conversion takes; the caller owns
// the cursors returned.
class TnMoxCalculoHorasEmDiasUtil {
 public:
  static std::unique_ptr<pl::TnClientDataSet> BuscarFuncionario(int codigoEmpresa, pl::TDateTime compet);
  static std::unique_ptr<pl::TnClientDataSet> BuscarEscalaFuncionario(int codigoEmpresa, pl::TDateTime compet);
  static int BuscarOpcaoDiasMesCfgEmpresaMOX(int codigoEmpresa);
};
