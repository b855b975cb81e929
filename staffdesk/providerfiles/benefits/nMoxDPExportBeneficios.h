#pragma once
// The VR Benefícios credit order: 350-character lines, a header, a product
// line and a beneficiary line per benefit row, and a trailer, every line
// numbered.
#include <span>
#include <string>

#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

class TnMoxDPExportBeneficios : public TnExportaLctoBeneficio {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // The VR product of a benefit type 1 to 5; "" for any other.
  static std::string SiglaProduto(int tipoBeneficio);

 protected:
  void CarregarDadosParametros() override;
  // Every row must have a VR product: a type outside 1 to 5 refuses the run.
  void ValidarDados() override;
  void CfgGeneratorFile() override;
  void CriarRecord() override;

 private:
  void PrepararNomeArquivo();
  void CriarRecordHeader();
  void CriarRecordProdutoVoucher();
  void CriarRecordBeneficioVoucher();
  void CriarRecordTrailler();
  std::string IdentificadorCliente() const;

  pl::TRecord* FHeader = nullptr;
  pl::TRecord* FProdutoVoucher = nullptr;
  pl::TRecord* FBeneficioVoucher = nullptr;
  pl::TRecord* FTrailler = nullptr;
  std::string FSiglaProduto;
  static const pl::ParamItemDef Form[];
};
