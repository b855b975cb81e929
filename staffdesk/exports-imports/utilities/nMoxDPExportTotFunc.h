#pragma once
// "Salários Funcionários": for a competence, one line per employee and kind
// of remuneration (monthly, vacation, termination) with the salary,
// earnings, deductions and net pay, optionally followed by the apportionment
// of the net pay by cost centre and other company, in ".FUN" files for an
// ERP: one file per company, establishment or organogram.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
class TnAviso;
}  // namespace pl

namespace staffdesk {

// One apportionment line of an employee.
struct TLcto {
  std::string Identificador = "XX";
  std::string Natureza = "-1";
  int CodigoCentroCusto = 0;
  int CodigoObraTomador = 0;
  double Valor = 0;
  std::string GerarLinha(int rateio) const;
};

// One employee and kind of remuneration.
struct TListTot {
  int CodigoEmpresa = 0, CodigoEstab = 0, CodigoFuncContr = 0;
  std::string NomeFunc, CPFFunc, DescrTipoCalc;
  double SalFunc = 0, ProvFunc = 0, DctoFunc = 0, LiqFunc = 0;
  std::vector<TLcto> Lancamentos;
  int FTipoERP = 1;
  pl::TDateTime DataInicial = 0, DataFinal = 0, DataPgto = 0;
  int TipoLcto = 1;
  std::string GerarLinha(bool incluirCPF) const;
};

// An amount as "00000000000" + mark + "00"; raises for a negative value or
// one of 10^11 or more, naming the employee.
std::string ValorFUN(double valor, char marca, const std::string& quem);

class TnMoxDPExportTotFunc : public pl::TnDMDovodOroza {
 public:
  TnMoxDPExportTotFunc();
  ~TnMoxDPExportTotFunc() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void ValidarDado() override;
  void Executar() override;

 private:
  std::string Filtros(bool comOrganEContratos = true) const;
  std::string SqlComum(const char* origem, const std::string& referencia) const;
  std::string SqlSalario() const;
  std::string SqlRateio() const;
  std::string PegarPeriodoCalculo() const;
  void GerarArquivos();
  std::string NomeArquivo(int empresa, const std::string& inscr, const std::string& descrOrgan) const;

  std::unique_ptr<pl::TnAviso> FAviso;
  std::unique_ptr<pl::TnClientDataSet> FCurFuncSalario, FCurLctoRateio;
  bool FIncluirCPF = false;
  std::string FCodigoEmpresa, FCodigoEstab, FClassifOrgan, FCodigoFuncContr, FCodigoLocalCTB, FCodigoTipoContr,
      FCodigoSind, FCodigoBanco, FNumeroAgencia, FCodigoTipoCalc, FCodigoCentroCusto, FPastaArq, FTipoRemuneracao;
  int FRateio = 3, FQuebrarArquivo = 1, FTipoERP = 1;
  pl::TDateTime FCompet = 0;
  // The files of the run, written only once all are built.
  std::vector<std::pair<std::string, std::string>> FArquivos;
  std::vector<int> FEmpresasArquivos;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
