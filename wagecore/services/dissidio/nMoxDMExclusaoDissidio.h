#pragma once
// Substituto: the deletion data modules of the calculation periods and of the employee-in-period rows, in the
// modes "ExclusaoDissio" and "ExclusaoPeriodoCalcAuto" (the revert of an automated run) only — prepared with
// a filter (the employee-in-period table is T_T), they load the matching rows into their main dataset; the
// rows deleted from it are removed, with every calculated result hanging on them, when the updates are
// applied, in the caller's transaction.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/PrepararDM.h"
#include "platform/core/PropriedadesPublicadas.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

class TnDMExclusaoDissidio : public pl::TnComponent, public pl::TnDMPreparavel {
 public:
  void Preparar(std::string_view modo, std::string_view filtro) override;
  pl::TnClientDataSet* cdsPrincipal() { return cds_.get(); }
  // Removes the rows deleted from the main dataset; the error limit is kept
  // for the callers' sake (the first failure raises). The rows removed.
  int ApplyUpdates(int maxErros);

 protected:
  virtual std::string SqlSelecao() const = 0;
  virtual void Excluir(const std::vector<pl::Variant>& linha) = 0;
  // The results of one contract in a period, and its row.
  static void ExcluirFuncPerCalculo(int empresa, int contrato, int periodo);

 private:
  std::unique_ptr<pl::TnClientDataSet> cds_;
};

class TnMoxDMPeriodoCalculo : public TnDMExclusaoDissidio, public pl::TnPropriedadesPublicadas {
 public:
  // State of the registration form, published by name for the field rules.
  bool EhCadastroRetroativo = false;    // the form registers a retroactive period
  bool FlagCadastroRetroativo = false;  // retroactive mark of the period being registered
  bool Duplicando = false;              // the form is duplicating a period
  bool PodeConfigurarVisual = false;    // the form may lay out its fields

  bool LerPropriedade(std::string_view nome, pl::Variant& valor) const override;

  // Makes the company's period the host's active selection (the host
  // variables the selection publishes); period 0 clears it.
  static void SelecionarPerCalculo(int empresa, int periodo);

 protected:
  std::string SqlSelecao() const override;
  void Excluir(const std::vector<pl::Variant>& linha) override;

 private:
  static void ExcluirPeriodo(int empresa, int periodo);
};

class TnMoxDMFuncPerCalculo : public TnDMExclusaoDissidio {
 protected:
  std::string SqlSelecao() const override;
  void Excluir(const std::vector<pl::Variant>& linha) override;
};
