#pragma once
// Readjustment of the salary tables of a salary structure by bands of table
// values, giving the contracts paid by each table a new salary row; or the
// removal of what an earlier readjustment of the same date wrote.
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

// A normative floor row of a union, as the readjustment reads it.
struct TnNormativoReajuste {
  double SalarioNormat = 0, NormatBasico = 0;
  int CodigoCargo = 0, CodigoEscala = 0;
  std::string Categoria;
  bool CargoFuncao = false, CategoriaBln = false, Escala = false, Idade = false, TempoServico = false;
  int SinalAnos = 0, Anos = 0, SinalMeses = 0, Meses = 0;
};
struct TnContratoReajuste {
  int CodigoCargo = 0, CodigoEscala = 0, Idade = 0, MesesServico = 0;
  std::string Categoria;
};
// The salary after the union's floors, row by row in order.
double AplicarNormativosReajuste(double salario, const std::vector<TnNormativoReajuste>& linhas,
                                 const TnContratoReajuste& contrato);

class TnmoxDPTabelaSalManut : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "Empresas"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;

  // The bands: Inicial, final, PercSal, ValorSal, PercCompl, ValorCompl,
  // PercAntec, ValorAntec. Substituto: the band grid module of the suite — a dataset of the screen's own
  // (grid "Faixas").
  pl::TnClientDataSet& Faixas() { return faixas_; }

 private:
  void DoProcess(pl::TnAviso& aviso);
  void Remover(pl::TnAviso& aviso);
  void Reajustar(pl::TnAviso& aviso);
  // The contract selection on the salary alias FS.
  std::string Selecao(bool remocao) const;
  bool Sim(std::string_view alias) const;

  static const pl::ParamItemDef Form[];
  pl::TnClientDataSet faixas_{"Faixas"};
  pl::TDateTime data_ = 0;
};

}  // namespace staffdesk
