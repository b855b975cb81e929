#pragma once
// What the two accounting configuration grids share: one row per accounting
// table of the company's group whose debit or credit account is configured
// at the screen's level (2 company, 1 accounting location), with the debit
// and credit accounts, their managerial apportionment flags and the
// standard history. Only the sides configured at the level can be edited;
// rows are never added or removed by the user, a cleared row (Ctrl+Del)
// has its stored settings deleted on save.
#include <string>
#include <string_view>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace pl {
class TnGradeTela;
}

namespace staffdesk {

class TnMoxDMTabelaContabil;

class TnMoxDPTabCtbGrid : public pl::TnDMDovodOrozaTab {
 public:
  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void DataModuleDestroy() override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;
  void actCancelarExecute(void* sender = nullptr) override;

  pl::TnClientDataSet& Grade() { return nClientDataSet; }
  // Command "Excluir" (Ctrl+Del) on the current row.
  void ExcluirConfiguracao();
  // Look-up of the focused cell's column.
  void AbrirConsultaCelula(pl::TField& campo);
  // Enables the columns of the current row's sides (and their required flags).
  void AtualizarColunas();
  // Whether the current row's column can be edited.
  bool ColunaHabilitada(std::string_view campo) const;
  bool FiltrarTabelasContabeis(const pl::TnClientDataSet& tabelas) const;

 protected:
  virtual int Nivel() const = 0;
  virtual bool PorLocal() const = 0;
  virtual const char* InstanciaTabelas() const = 0;
  virtual const char* ClasseGravado() const = 0;
  virtual const char* InstanciaGravar() const = 0;
  virtual const char* ErroGravar() const = 0;
  virtual const char* TituloAba() const = 0;
  // Every look-up only on enabled cells (company screen), or the group's only.
  virtual bool ConsultaSoHabilitada() const = 0;
  // The key of the stored rows of the current grid row.
  std::vector<pl::Variant> ChaveGravada(const pl::TnClientDataSet& linha) const;

  int FCodigoEmpresa = 0;
  int FCodigoGrupoTabelaContabil = 0;
  int FCodigoLocalCtb = 0;
  bool FInManut = false;

 private:
  void nClientDataSetBeforePost(pl::TnClientDataSet& ds);
  void nClientDataSetAfterPost(pl::TnClientDataSet& ds);
  std::string DadosAtuais() const;

  pl::TnClientDataSet nClientDataSet{"Configuracao"};
  pl::TnComponent* FDM = nullptr;        // accounting tables
  pl::TnComponent* FDMTabCtb = nullptr;  // stored settings
  pl::TnGradeTela* FGrade = nullptr;
  bool FAposPostSuspenso = false;
};

}  // namespace staffdesk
