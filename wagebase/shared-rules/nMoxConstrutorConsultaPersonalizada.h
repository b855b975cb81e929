#pragma once
// The payroll module's custom-consultation builder: join links of the payroll
// tables, employee-history tables joined only on the entry in force at the
// emission date, tax-debit tables restricted to their own kinds, and the
// emission-date and dismissed-employee parameters.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/screens/ConstrutorConsulta.h"

// Start and end columns of a history table; an empty end column means the
// history has no end.
class TFiltroHistoricoPeriodo {
 public:
  TFiltroHistoricoPeriodo(std::string dataInicial, std::string dataFinal)
      : FDataFinal(std::move(dataFinal)), FDataInicial(std::move(dataInicial)) {}
  const std::string& DataInicial() const { return FDataInicial; }
  const std::string& DataFinal() const { return FDataFinal; }

 private:
  std::string FDataFinal;
  std::string FDataInicial;
};

class TnMoxConstrutorConsultaPersonalizada : public pl::TnConstrutorConsultaPersonalizada {
 public:
  using pl::TnConstrutorConsultaPersonalizada::TnConstrutorConsultaPersonalizada;
  ~TnMoxConstrutorConsultaPersonalizada() override;

  void AfterConstruction() override;

  // Links every unconnected registration table that has CODIGOEMPRESA to the
  // establishment configuration (when it also has CODIGOESTAB) or to the
  // company configuration.
  void VirtualConnectCadastrosEmpresaFilialSemConexao(pl::TnListaJoin& joins);

  // The history filter of a data-module class, nullptr when it is no history.
  const TFiltroHistoricoPeriodo* FiltroHistorico(std::string_view nomeClasse) const;

 protected:
  void OnCriarParametrosProcesso() override;
  void OnIncluirJoinLigacao(pl::TnListaJoin& joins, std::string_view tipo) override;
  void OnIncluirFiltroAdicionalJoin(const pl::TnDMConsulta& dmJoin, const pl::TnDMConsulta& outro,
                                    std::string& join) override;
  void OnIncluirWhereAdicional(std::string_view tipo, std::string& where) override;

 private:
  // The emission date: the panel's value, or now without a panel (or with
  // the item left empty).
  pl::TDateTime DataEmissao() const;

  std::map<std::string, std::unique_ptr<TFiltroHistoricoPeriodo>> FDicHistoricosCampos;
};
