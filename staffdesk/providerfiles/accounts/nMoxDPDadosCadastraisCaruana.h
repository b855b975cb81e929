/*
 * Declares the class that produces the employee file, combining the parameter form and run cycle
 * of TnDMDovodOroza with the file handling of TnDPGerarArquivoGeneratorBase. Two enums hold the
 * situation and the kind of operation, the Fp fields hold the parameters and the file name, and
 * the rows sit in a single dataset read through a field map. These are all members, so the private
 * steps pass their results to one another through the object and not through return values.
 */
#pragma once
// Caruana employee file: the employees admitted in a period ("Inclusão") or
// those terminated or on leave in it ("Alteração"), one line each.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

enum TnSituacao { tnsAtivo, tnsDemitido, tnsAfastado };
enum TnTipoOperacao { tntoAlteracao, tntoInclusao };

class TnMapDadosCaruana : public pl::TFieldMap {
 public:
  // Each field is registered in the map under its string, which is separate from the member name:
  // renaming the member alone does not change the name the map works with.
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      CodigoEstab{this, "CodigoEstab"}, InscrFederal{this, "InscrFederal"}, NomeFunc{this, "NomeFunc"},
      CPFFunc{this, "CPFFunc"}, DataNasc{this, "DataNasc"}, NumeroRG{this, "NumeroRG"},
      SiglaOrgaoEmissor{this, "SiglaOrgaoEmissor"}, SiglaEstadoRG{this, "SiglaEstadoRG"}, EmissRG{this, "EmissRG"},
      Pai{this, "Pai"}, Mae{this, "Mae"}, EstadoCivil{this, "EstadoCivil"}, Nacionalidade{this, "Nacionalidade"},
      NomeMunicNasc{this, "NomeMunicNasc"}, Sexo{this, "Sexo"}, DsTipoLogradoro{this, "DsTipoLogradoro"},
      EnderFunc{this, "EnderFunc"}, NumeroEnder{this, "NumeroEnder"}, Complender{this, "Complender"},
      BairroFunc{this, "BairroFunc"}, NomeMunic{this, "NomeMunic"}, SiglaEstado{this, "SiglaEstado"},
      CepFunc{this, "CepFunc"}, DDDFone{this, "DDDFone"}, NumeroFone{this, "NumeroFone"},
      DDDCelular{this, "DDDCelular"}, NumeroCelular{this, "NumeroCelular"}, EnderEletr{this, "EnderEletr"},
      DescrCargo{this, "DescrCargo"}, ValorSal{this, "ValorSal"}, DataAdm{this, "DataAdm"},
      DataDem{this, "DataDem"}, DataAfast{this, "DataAfast"}, DataTermino{this, "DataTermino"},
      DiasLicMedica{this, "DiasLicMedica"};
};

class TnMoxDPDadosCadastraisCaruana : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void ValidarDado() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // Hands out the stored name, which is empty until it has been set.
  std::string GetFileNameArquivo() override { return FpNomeArquivo; }

  // "000000000000000.00" without its comma: 1234.5 gives 00000000000123450.
  static std::string FormatarSalario(double valor);

 private:
  void CarregarParametros();
  void CarregarDados();
  void PrepararGerador();
  void PrepararNomeArquivo();
  void CriarRecords();
  void DefinirSituacao();
  bool Marcada(const std::string& valor) const;

  TnSituacao FSituacao = tnsAtivo;
  TnTipoOperacao FTipoOperacao = tntoInclusao;
  // A plain pointer that owns nothing: the dataset belongs to FCurDados, so the map is usable only
  // while that dataset is alive, and it is null at the start.
  TnMapDadosCaruana* FMapDados = nullptr;
  std::unique_ptr<pl::TnClientDataSet> FCurDados;
  std::string FpCodigoEmpresa, FpCodigoEstabAgencia, FpCodigoBanco, FpNumeroAgencia, FpNumeroConta, FpSituacao;
  pl::TDateTime FpDataIniAdm = 0, FpDataFinAdm = 0, FpDataIni = 0, FpDataFin = 0;
  std::string FpCodigoEstab, FpClassifOrgan, FpCodigoFuncContr, FpNomeArquivo;
};
