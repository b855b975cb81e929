#pragma once
// The co-participation template of a company and a health-plan operator: a
// header line and one ";" line per holder and per dependant with an open
// plan of that operator, amounts at zero, for the operator to fill in and the
// import to read back.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

namespace copart {

class TnMapDadosModelo : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, NomeEmpresa{this, "NomeEmpresa"},
      CodigoOperadora{this, "CodigoOperadora"}, NomeOperadora{this, "NomeOperadora"}, NomeFunc{this, "NomeFunc"},
      CpfFunc{this, "CpfFunc"}, DataInicial{this, "DataInicial"}, NomeDepend{this, "NomeDepend"},
      CpfDependente{this, "CpfDependente"};
};

}  // namespace copart

class TnMoxDPExportLeiauteImpCoparticipacaoMedica : public pl::TnDMDovodOroza,
                                                     public pl::TnDPGerarArquivoGeneratorBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void CriarGeradorArquivo() override;
  std::string GetFileNameArquivo() override { return FNomeArquivo; }

 private:
  void GerarArquivo();
  void CriarRecords();

  std::unique_ptr<pl::TnClientDataSet> FCurDados;
  copart::TnMapDadosModelo* FMapDados = nullptr;
  int FCodigoEmpresa = 0, FCodigoOperadora = 0;
  std::string FNomeArquivo;
  pl::TDateTime FCompetLimiteDem = 0;
  static const pl::ParamItemDef Form[];
};
