#pragma once
// The payroll's posting module: writes the entries of a group (one company
// and period) of the accounting run into the accounting module, grouped in
// balanced accounting transactions, all in one database transaction that
// is rolled back as a whole when any entry is refused. Registered with the
// host as "Contabilização Individual".
//
// Use (the accounting run, once per run; the same module for every group):
//   auto dm = std::make_unique<TnMoxDPContabiliza>();  // or CriarDM
//   dm->SetProgresso(p); dm->SetDadosFolha(ctb);
//   dm->Item("pCodigoEmpresa") ... "pCodigoPerCalculo", "pDataLcto";
//   dm->Executar();   // then QtdeLctoCtbGerado, QtdeLctoGerGerado, TemErro
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "wagebase/accounting/posting/nDPContabiliza.h"

class TnMoxDPContabiliza : public TnDPContabiliza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  TnMoxDPContabiliza();
  ~TnMoxDPContabiliza() override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void Executar() override;

  std::string GetClassDMErro() const override { return "TnMoxDMListaErro"; }
  std::string GetClassDMCtb() const override { return "TnMoxDMLctoCtb"; }
  std::string GetClassDMGer() const override { return "TnMoxDMLctoGer"; }
  std::string GetChaveOrigem() const override;
  std::string GetCodigoOrigem() const override { return "FP"; }
  std::string GetOrigemLctoCtb() const override { return "FP"; }

  int FCodigoPerCalculo = 0;
  pl::TDateTime FDataLctoCtb = 0;
  std::int64_t FTransacao = 0;
  bool FForcaCarrega = true;
  bool FPartiDobrada = false;

 protected:
  void GerarLcto() override;
  void ConfiguraTransacao(TnRecLctoCtb& rec);

 private:
  std::int64_t ProximaTransacao();
  std::unique_ptr<TnControleTransacao> FControleTransacao;
};
