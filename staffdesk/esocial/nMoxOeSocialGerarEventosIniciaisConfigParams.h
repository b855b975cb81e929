#pragma once
// The parameter panel of the three initial-load eSocial screens (periodic
// events, table and non-periodic events, both): which items exist for each
// kind, their option lists and expressions, and how they react to changes,
// in the desktop edition (items switched directly) and in the cloud edition
// (the items' expressions decide).
#include <set>
#include <string>
#include <string_view>

namespace pl {
class TnpqDovodOroza;
class TnpqParamItem;
}  // namespace pl

namespace staffdesk {

enum class TnTipoCargaInicial { ntciPeriodicos = 0, ntciTabelaNaoPeriodicos = 1, ntciTodos = 2 };
// "ntciPeriodicos", "ntciTabelaNaoPeriodicos", "ntciTodos".
std::string NomeTipoCargaInicial(TnTipoCargaInicial t);

class TnMoxOeSocialGerarEventosIniciaisConfigParams {
 public:
  TnMoxOeSocialGerarEventosIniciaisConfigParams(pl::TnpqDovodOroza* AnpqDovodOroza,
                                                TnTipoCargaInicial ATipoCargaInicial);

  void CriarParams();
  void DoDepoisConfigurar();
  void DoParamChange(pl::TnpqParamItem* AParam);
  void DoParamExit(pl::TnpqParamItem* AParam);

  // The option lists, as the items carry them.
  static std::string ListaPeriodicos();
  static std::string ListaNaoPeriodicos();
  static std::string ListaTabela();
  static std::string ListaSST();

  // Entries of a check list the desktop rules disabled (by value); a
  // disabled entry is never marked.
  bool EntradaDesabilitada(std::string_view alias, std::string_view valor) const;

 private:
  bool Existe(std::string_view alias) const;
  pl::TnpqParamItem& P(std::string_view alias);
  std::string Valor(std::string_view alias);
  void Habilitar(std::string_view alias, bool on);
  void Limpar(std::string_view alias);
  void Requerer(std::string_view alias, bool on);
  void Mostrar(std::string_view alias, bool on);
  // Enables or disables (and unmarks) the entries of a check list at the
  // given positions.
  void HabilitarEntradas(std::string_view alias, const std::set<int>& posicoes, bool on);
  void RegraListas();
  void RegraEntradasPeriodicas();
  void RegraS1299();
  void RegraFaseamento();
  bool S1299Marcado();

  pl::TnpqDovodOroza* FnpqDovodOroza;
  TnTipoCargaInicial FTipoCargaInicial;
  std::set<std::string> FDesabilitadas;  // "ALIAS|value"
  bool FReagindo = false;                // the rules' own changes raise no second reaction
};

}  // namespace staffdesk
