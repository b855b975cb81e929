#pragma once
// Registration files ("cadastro") of the newly admitted employees for the
// city transport-voucher operators VTE Fortaleza and VTE Metropolitano: one
// space-delimited line per employee row (contract x voucher-scale line x
// mother x establishment), with personal data, address, job, the weekdays of
// the work schedule, the voucher quantity and the salary.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

class TMapDadosExportPedidoVTCadastro : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      ControleExterno{this, "ControleExterno"}, NomeFunc{this, "NomeFunc"}, DataNasc{this, "DataNasc"},
      DDDFone{this, "DDDFone"}, NumeroFone{this, "NumeroFone"}, CPFFunc{this, "CPFFunc"},
      NumeroRG{this, "NumeroRG"}, DescrOrgaoEmissor{this, "DescrOrgaoEmissor"}, EnderFunc{this, "EnderFunc"},
      ComplEnder{this, "ComplEnder"}, NumeroEnder{this, "NumeroEnder"}, BairroFunc{this, "BairroFunc"},
      CEPFunc{this, "CEPFunc"}, NomeMunic{this, "NomeMunic"}, SiglaEstado{this, "SiglaEstado"},
      DescrCargo{this, "DescrCargo"}, NomeDepend{this, "NomeDepend"}, NumeroRegist{this, "NumeroRegist"},
      CodigoEstab{this, "CodigoEstab"}, Conforme{this, "Conforme"}, QtdeFixa{this, "QtdeFixa"},
      QtdeUtil{this, "QtdeUtil"}, DescrOrgan{this, "DescrOrgan"}, CodigoCentroCusto{this, "CodigoCentroCusto"},
      DescrCentroCusto{this, "DescrCentroCusto"}, LetraValeTransporte{this, "LetraValeTransporte"};
};

class TnmoxDPExportCalculoVtCadastroBase : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  void ValidarDado() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  std::string GetFileNameArquivo() override { return FNomeArquivo; }

 protected:
  explicit TnmoxDPExportCalculoVtCadastroBase(bool metropolitano) : FMetropolitano(metropolitano) {}

 private:
  using TChave = std::pair<long long, long long>;  // company, contract
  void CarregarDados();
  void AbrirCursorDados();
  void AbrirCursorEscala();
  void AbrirCursoresSalario();
  void PrepararNomeArquivo();
  void PrepararGerador();
  void CriarLayout();
  void PreencherRegistro(pl::TRecord& r);
  // Checks every line before the file is opened; warns of missing salaries.
  void ValidarLinhas();
  TChave Chave() const;
  std::string Matricula() const;
  std::string Salario(bool& encontrado) const;
  std::string Limpo(const pl::MapField& f) const;
  std::string NomeFuncionario() const;

  const bool FMetropolitano;
  TMapDadosExportPedidoVTCadastro* FMap = nullptr;
  std::unique_ptr<pl::TnClientDataSet> FCurDados;
  std::map<TChave, int> FDiasSemana;      // bit n-1: a working day on weekday n (1 Sunday)
  std::map<TChave, double> FSalario, FSalarioProf;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0, FDataInicialCadastro = 0, FDataFinalCadastro = 0;
  int FCodigoGrupoProc = 0;
  std::string FCodigoClienteInterno, FCodigoEmpresa, FCodigoEscVt, FCodigoEstab, FCodigoCategoriaVT,
      FCodigoFuncContr, FCodigoOutEmp, FDiretorio, FEmpresas, FNomeArquivo;
};

class TnmoxDPExportCalculoVtFortalezaCadastro : public TnmoxDPExportCalculoVtCadastroBase {
 public:
  TnmoxDPExportCalculoVtFortalezaCadastro() : TnmoxDPExportCalculoVtCadastroBase(false) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
};

class TnmoxDPExportCalculoVtMetropolitanoCadastro : public TnmoxDPExportCalculoVtCadastroBase {
 public:
  TnmoxDPExportCalculoVtMetropolitanoCadastro() : TnmoxDPExportCalculoVtCadastroBase(true) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
};
