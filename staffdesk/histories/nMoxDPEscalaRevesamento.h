#pragma once
// Rotating shift calendar: for a period of at most 31 days, one row per
// employee with a time card and 42 day columns laid out as six Monday to
// Sunday weeks, "X" on the days off (or on the days worked) of each
// employee's schedule cycle. Nothing is written to the database.
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

class TnMoxDPEscalaRevesamento : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void ValidarDado() override;
  void Executar() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

  pl::TnClientDataSet& Funcionarios() { return funcionarios_; }
  const pl::TnGerenteColunas& Colunas() const { return colunas_; }

  // 1-based row of a cycle of N days starting on D0 that falls on DIA; the
  // position of a day before the cycle's start is taken around the cycle.
  static int PosicaoCiclo(pl::TDateTime dia, pl::TDateTime d0, int n);

 private:
  void CarregarFuncionarios();
  void CarregarDetalhes();
  void PreencherGrade();
  // Copies the rows of contracts with a time card; the others are reported.
  void Copiar(const pl::TnClientDataSet& origem, pl::TnClientDataSet& destino);
  std::string Filtros(bool comSindicato) const;

  pl::TnClientDataSet funcionarios_{"cdsFuncionarios"};
  pl::TnClientDataSet detalhes_{"cdsEscalaDetalhe"};
  pl::TnGerenteColunas colunas_;
  pl::TDateTime inicio_ = 0;
  pl::TDateTime fim_ = 0;
  int preencher_ = 1;
  int diasFolga_ = 1;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
