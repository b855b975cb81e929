#pragma once
// The event structures ("98.02.01") as a tree of groups and leaves, found by
// code prefix or by description. Opened from the menu it browses them;
// opened by another screen with a filter it is a picker whose answer is
// "pEstrutResult".
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPListaEstrutura : public pl::TnDMDovodOroza {
 public:
  TnMoxDPListaEstrutura();
  ~TnMoxDPListaEstrutura() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  pl::TnClientDataSet& Lista() { return *FLista; }

  // Load steps (`vazio` empties the list first).
  void EstrutGrupos();
  void EstrutSemFiltro();
  void EstrutFiltroEstrut(const std::string& codigo, bool vazio);
  void EstrutFiltroEstrutSintetica(const std::string& codigo, bool vazio);
  void EstrutFiltroApelido(const std::string& descricao, bool vazio);
  // Tree steps: the code of the current row when `manterPosicao`.
  void ExcluirCodigoEstrut(std::string codigo, bool manterPosicao);
  void IncluirCodigoEstrut(std::string codigo, bool manterPosicao);
  void RecolherTodos();
  // The grid's keys on the current row: numeric-pad plus (expand) and
  // minus (collapse); with Ctrl, all structures and the groups view.
  void TeclaMais(bool ctrl);
  void TeclaMenos(bool ctrl);
  // True when a row from the current one on matches; the list stays there.
  bool PesquisarChave(const std::string& chave);
  void actPesquisarExecute();
  void actPesquisarNextExecute();
  void actLimparFiltroExecute();
  void actConfirmarExecute();

 private:
  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> EstrutDados();
  void Adicionar(pl::TnClientDataSet& origem, const char* controleGrupo, const char* tipoGrupo,
                 const char* tipoFolha);
  void Indexar();
  bool LocalizarCodigo(const std::string& codigo);
  void Pesquisar(bool proxima);

  std::unique_ptr<pl::TnClientDataSet> FLista;
  std::string FFiltroInicial;
  std::string FUltPesquisa;
};

}  // namespace staffdesk
