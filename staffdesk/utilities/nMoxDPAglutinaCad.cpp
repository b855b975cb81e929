// "Aglutinar Cadastros": registrations of job positions, work scales or
// working schedules that mean the same are merged into one destination:
// every use of a selected code takes the destination code, the destination
// is linked to the companies that now use it, company links left without
// use are removed and the destination may get a new description. The merged
// registrations stay in their tables. All in one transaction.
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/brand/FuncoesMox.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

// cond(column, text): the selection's condition joined with " and ".
std::string Cond(const std::string& coluna, const std::string& texto) {
  // The fragment is glued straight behind an existing condition, so each statement using it needs
  // one, if only where 1 = 1.
  return pl::FilterInterval(coluna, pl::Trim(texto), pl::tiNumeric, 0, true);
}

}  // namespace

// The check of a schedule merge: headers and summed details equal.
class TnValidarAglutinacaoHorario {
 public:
  explicit TnValidarAglutinacaoHorario(std::string codigos) : FCodigosFiltrar(std::move(codigos)) {}
  // Returns normally when the schedules may be merged and throws otherwise; it only reads. The
  // headers go first because they include the number of details: a schedule without details beside
  // one with them is caught there, as it would have no entry at all in the sums below.
  void ValidarSelecaoHorariosAlteracao() {
    FConsulta = pl::ExecutarSQL(pl::Format(
        "SELECT H.CODIGOHORARIO, H.INTRAJORNADA, H.TIPOHORARIO, H.PERMITEFLEX, H.TIPOINTERVAL, "
        "H.HORASINTRAJORDIURNA, H.HORASINTRAJORNOTURNA, (SELECT COUNT(HD.CODIGOHORARIO) FROM HORARIODETALHE HD WHERE "
        "HD.CODIGOHORARIO = H.CODIGOHORARIO) QTDESEQUENCIA FROM HORARIO H WHERE 1 = 1  %0:s ORDER BY CODIGOHORARIO",
        {Cond("H.CODIGOHORARIO", FCodigosFiltrar)}));
    // Starts at column 1 because CODIGOHORARIO differs between any two schedules.
    if (Divergem(*FConsulta, 1)) throw pl::Exception("Horários da seleção são divergentes. Não será possível aglutinar.");
    // The details: entry and exit times and hours summed per schedule (the
    // times are added as fractions of a day, which both databases read).
    auto det = pl::ExecutarSQL(pl::Format(
        "SELECT D.CODIGOHORARIO, D.HORAENTRADA, D.HORASAIDA, D.NUMEROHORAS FROM HORARIODETALHE D WHERE 1 = 1  %0:s "
        "ORDER BY D.CODIGOHORARIO, D.SEQ",
        {Cond("D.CODIGOHORARIO", FCodigosFiltrar)}));
    // Totals of one schedule. Times are doubles in fractions of a day, so they are compared with a
    // tolerance: one minute is about 0.00069, far above 1e-9, while the rounding left by the
    // additions is far smaller.
    struct TSoma {
      int Codigo;
      double Entrada = 0, Saida = 0, Horas = 0;
      int Qtde = 0;
      bool operator==(const TSoma& o) const {
        return std::abs(Entrada - o.Entrada) < 1e-9 && std::abs(Saida - o.Saida) < 1e-9 &&
               std::abs(Horas - o.Horas) < 1e-9 && Qtde == o.Qtde;
      }
    };
    std::vector<TSoma> somas;
    for (det->First(); !det->Eof(); det->Next()) {
      const int c = det->Fields(0)->AsInteger();
      // Relies on the order by code: a new code opens a new total. Unsorted rows would split a
      // schedule over several entries.
      if (somas.empty() || somas.back().Codigo != c) somas.push_back({c});
      TSoma& s = somas.back();
      // A null time adds 0, but its row still counts in Qtde. Entries at 08:00 and 13:00 add
      // 0.3333 and 0.5417, giving 0.875.
      s.Entrada += det->Fields(1)->IsNull() ? 0 : det->Fields(1)->AsDateTime();
      s.Saida += det->Fields(2)->IsNull() ? 0 : det->Fields(2)->AsDateTime();
      s.Horas += det->Fields(3)->AsFloat();
      ++s.Qtde;
    }
    // No details at all counts as divergent, so schedules that all lack details are refused.
    bool diverge = somas.empty();
    for (size_t i = 1; i < somas.size(); ++i)
      if (!(somas[i] == somas[i - 1])) diverge = true;
    if (diverge) throw pl::Exception("Horários detalhes da seleção são divergentes. Não será possível aglutinar.");
  }
  ~TnValidarAglutinacaoHorario() { pl::DestruirSQL(FConsulta); }

 private:
  // No row, or a row differing from the one before in a column after the
  // first `desde` ones (two nulls are equal).
  static bool Divergem(pl::TnClientDataSet& ds, int desde) {
    if (ds.IsEmpty()) return true;
    std::vector<std::string> anterior;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::vector<std::string> atual;
      // Null gets a marker of its own so that it differs from empty text.
      for (int i = desde; i < ds.FieldCount(); ++i)
        atual.push_back(ds.Fields(i)->IsNull() ? "\x01" : ds.Fields(i)->AsString());
      if (!anterior.empty() && atual != anterior) return true;
      anterior = std::move(atual);
    }
    return false;
  }

  std::string FCodigosFiltrar;
  std::unique_ptr<pl::TnClientDataSet> FConsulta;
};

// The form and the run share FTipo, which picks the table, its columns and the visible fields.
// Field changes keep it, the destination and its description up to date; ValidarDado then checks
// selection and destination; Executar builds the filters, and the method for the kind checks the
// registrations before it writes anything. FTipo must stay between 1 and 3 because it indexes
// several arrays without a test.
class TnMoxDPAglutinaCad : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // Executar starts, commits and rolls back its transaction itself.
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Aglutinar Cadastros";
    for (const char* a : {"pCodigoHorarioDest", "pCodigoEscalaDest", "pCodigoCargoDest"}) Item(a).Clear();
    // The kind from the item's initial value.
    Configurar(pl::StrToIntDef(pl::Trim(Param("pCadastro")), 1));
  }
  // Aliases are compared in capitals. A change of kind reconfigures the form, a change of source
  // codes rebuilds the offered list, and a change of destination fetches its description and
  // proposes it as the new one, so leaving that text alone makes Renomear do nothing.
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    const std::string a = pl::UpperCase(item.Alias);
    if (a == "PCADASTRO") {
      Configurar(pl::StrToIntDef(pl::Trim(item.GetAsString()), 1));
    } else if (a == "PCODIGOCARGO" || a == "PCODIGOESCALA" || a == "PCODIGOHORARIO") {
      FCodigosFiltrar = pl::Trim(item.GetAsString());
      ListarItens();
    } else if (a == "PCODIGOCARGODEST" || a == "PCODIGOESCALADEST" || a == "PCODIGOHORARIODEST") {
      FCodigoDestino = pl::StrToIntDef(pl::Trim(item.GetAsString()), 0);
      FDescrAnterior = DescricaoDe(FCodigoDestino);
      Item("pNovaDescr").SetValue(FDescrAnterior);
    }
  }
  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    if (pl::Trim(Param("pDescrCadastro")).empty())
      throw pl::EnParam(Item("pDescrCadastro"), "Selecione pelo menos um cadastro para efetuar as alterações.");
    // A merge needs its destination.
    const char* destinos[] = {"pCodigoCargoDest", "pCodigoEscalaDest", "pCodigoHorarioDest"};
    // Only the destination of the current kind is tested; empty or non-numeric text becomes 0 and
    // is refused like 0.
    if (pl::StrToIntDef(pl::Trim(Param(destinos[FTipo - 1])), 0) == 0)
      throw pl::EnParam(Item(destinos[FTipo - 1]), "Código de destino deve ser informado");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    // Both filters use the alias X, so the statements they are added to must give that alias to
    // the table being filtered.
    FFiltro = Cond("X.CodigoEmpresa", Param("pCodigoEmpresa")) + Cond("X.CodigoFuncContr", Param("pCodigoFuncContr"));
    FFiltroCadastro = Cond("X." + FCampoCodigo, Param("pDescrCadastro"));
    FNovaDescricao = Param("pNovaDescr");
    // The destination joins the selected codes so that it must pass the same equality checks:
    // "3;7" with destination 12 becomes "3;7;12". The updates use FFiltroCadastro or
    // pDescrCadastro instead, which hold the selected codes alone.
    FCodigosFiltrar = pl::Trim(Param("pDescrCadastro")) + (FCodigoDestino != 0 ? ";" + std::to_string(FCodigoDestino) : "");
    FCurDados = pl::ExecutarSQL("select " + FCampoCodigo + ", " + FCampoDescr + " from " + FTabela + " where 1 = 1" +
                                Cond(FCampoCodigo, FCodigosFiltrar) + " order by 2, 1 ");
    FAviso = std::make_unique<pl::TnAviso>();
    pl::TnDMConexao& con = *pl::nDMConexao();
    // Separates errors before the commit from errors in Relatorio. The latter still raise the
    // exception, but there is nothing left to roll back and the merge stays.
    bool confirmado = false;
    try {
      con.StartTransaction(1, true, false);
      if (FTipo == 1) AglutinarCargos();
      else if (FTipo == 2) AglutinarEscalas();
      else AglutinarHorarios();
      // Inside the transaction, so a failed rename also undoes the merge.
      Renomear();
      con.Commit(1);
      confirmado = true;
      Relatorio();
    } catch (const std::exception& e) {
      if (!confirmado) con.RollBack(1);
      Liberar();
      throw pl::Exception(std::string("Houve problemas na alteração. \r\n") + e.what());
    }
    Liberar();
  }

 private:
  void Liberar() {
    FAviso.reset();
    FCurDados.reset();
    FCurAlteracoes.reset();
  }
  void Configurar(int tipo) {
    // Anything outside 1 to 3 becomes 1, so both 0 and 4 select job positions.
    FTipo = tipo < 1 || tipo > 3 ? 1 : tipo;
    // Row order must follow the combo values in Form: 1 Cargo, 2 Escala, 3 Horario. The two alias
    // arrays below use the same order.
    static const char* tabelas[][3] = {
        {"Cargo", "CodigoCargo", "DescrCargo"}, {"Escala", "CodigoEscala", "DescrEscala"},
        {"Horario", "CodigoHorario", "DescrHorario"}};
    FTabela = tabelas[FTipo - 1][0];
    FCampoCodigo = tabelas[FTipo - 1][1];
    FCampoDescr = tabelas[FTipo - 1][2];
    const char* fontes[] = {"pCodigoCargo", "pCodigoEscala", "pCodigoHorario"};
    const char* destinos[] = {"pCodigoCargoDest", "pCodigoEscalaDest", "pCodigoHorarioDest"};
    for (int i = 0; i < 3; ++i) {
      EdVisibleField(fontes[i], i + 1 == FTipo);
      EdVisibleField(destinos[i], i + 1 == FTipo);
    }
    // Schedules are replaced in the details of a scale, and that update has no company or contract
    // condition; the two filters are therefore disabled for kind 3.
    EdEnabledField("pCodigoEmpresa", FTipo != 3);
    EdEnabledField("pCodigoFuncContr", FTipo != 3);
    Item("pDescrCadastro").Clear();
  }
  std::string DescricaoDe(int codigo) const {
    // Zero means no destination yet and needs no query; an unknown code also gives empty text.
    if (codigo == 0) return {};
    auto ds = pl::ExecutarSQL("select " + FCampoDescr + " from " + FTabela + " where " + FCampoCodigo + " = " +
                              pl::InteiroParaSQL(codigo));
    return ds->IsEmpty() ? std::string() : ds->Fields(0)->AsString();
  }
  // The offered registrations: each "code - description" (the codes to
  // merge are then given in "Itens Selecionados").
  void ListarItens() {
    // A new source selection invalidates the earlier choice, even when it is empty and the list is
    // not rebuilt.
    Item("pDescrCadastro").Clear();
    if (FCodigosFiltrar.empty()) return;
    FCurDados = pl::ExecutarSQL("select " + FCampoCodigo + ", " + FCampoDescr + " from " + FTabela + " where 1 = 1" +
                                Cond(FCampoCodigo, FCodigosFiltrar) + " order by 2, 1 ");
    // Builds text such as "3 - Analista;7 - Assistente;" in the query's order, by description and
    // then code.
    std::string itens;
    for (FCurDados->First(); !FCurDados->Eof(); FCurDados->Next())
      itens += FCurDados->Fields(0)->AsString() + " - " + FCurDados->Fields(1)->AsString() + ";";
    GetForm().CriarLabel("lblItens").Caption = itens;
  }

  // Refuses when the selection holds more than one value of a column.
  void MesmoValor(const std::string& coluna, const std::string& mensagem) {
    // One row comes back per distinct value. Nulls form a group of their own, so a registration
    // without a value does not match one that has it. During a run FCodigosFiltrar includes the
    // destination, which is thus checked too.
    auto ds = pl::ExecutarSQL("select " + coluna + ", count(1)  from " + FTabela + "  where 1 = 1" +
                              Cond(FCampoCodigo, FCodigosFiltrar) + " group by " + coluna + " ");
    if (ds->RecordCount() > 1) throw pl::Exception(mensagem);
  }

  // Rewrites the uses in a history table (X) and fixes the company links.
  void Reescrever(const std::string& historico, const std::string& vinculo) {
    // Read before the update, since afterwards the rewritten rows no longer show their old codes.
    // Relatorio uses this result after the commit.
    FCurAlteracoes = pl::ExecutarSQL(
        "select X.CodigoEmpresa , X.CodigoFuncContr , Fp.NomeFunc , X." + FCampoCodigo + " CODIGOANT , C." +
            FCampoDescr + " DESCRICAO  from " + historico + " X  join " + FTabela + " C  on C." + FCampoCodigo +
            " = X." + FCampoCodigo +
            "  join FuncContrato FC  on FC.CodigoEmpresa = X.CodigoEmpresa  and FC.CodigoFuncContr = X.CodigoFuncContr "
            " join FuncPessoa FP  on Fp.CodigoFuncPessoa = FC.CodigoFuncPessoa where X." + FCampoCodigo +
            " <> :CodigoDest " + FFiltroCadastro + FFiltro + Cond("X." + FCampoCodigo, FCodigosFiltrar),
        pl::Variant(FCodigoDestino));
    // Also read before the update, for the same reason: only companies with a row about to change
    // get the destination link.
    auto empresas = pl::ExecutarSQL("select distinct X.CodigoEmpresa  from " + historico + " X where X." +
                                        FCampoCodigo + " <> :CodigoDest " + FFiltroCadastro + FFiltro,
                                    pl::Variant(FCodigoDestino));
    for (empresas->First(); !empresas->Eof(); empresas->Next())
      pl::CadastrarNaEmpresa(empresas->Fields(0)->AsInteger(), vinculo, FCampoCodigo, pl::Variant(FCodigoDestino));
    pl::ExecutarSQLDireto("update " + historico + " X set " + FCampoCodigo + " = :pCODIGODEST where X." + FCampoCodigo +
                              " <> :pCODIGODEST " + FFiltroCadastro + FFiltro,
                          pl::Variant(FCodigoDestino));
    // Must follow the update, when the old codes have lost their uses. Only links of selected
    // codes go, and only if no contract of the company still uses the code: with contracts 10 and
    // 11 on code 3 and the filter set to 10, contract 11 keeps the link alive.
    pl::ExecutarSQLDireto("delete from " + vinculo + " X where not exists (select 1 from " + historico +
                          " FC where fc.CodigoEmpresa = X.CodigoEmpresa and fc." + FCampoCodigo + " = X." +
                          FCampoCodigo + ") " + Cond("X.CodigoEmpresa", Param("pCodigoEmpresa")) + FFiltroCadastro);
  }

  void AglutinarCargos() {
    MesmoValor("CBO",
               "Esta seleção de Cargos possui Cargos com CBOs diferentes. Para aglutinar Cargos, eles precisam ter o "
               "mesmo CBO.");
    MesmoValor("CODIGOSELECAO",
               "Esta seleção de Cargos possui \"Códigos de Seleção\" diferentes. Para aglutinar Cargos, eles precisam "
               "ter o mesmo Código de Seleção.");
    FTituloMensagem = "Alteração de Nomenclatura de Cargos";
    Reescrever("FUNCCARGO", "CargoEmpresa");
  }

  void AglutinarEscalas() {
    // The days of every scale equal those of the first.
    auto dias = [](int escala) {
      // The order by date and schedule makes two lists comparable entry by entry.
      auto ds = pl::ExecutarSQL(
          "select Data, CodigoHorario from EscalaDetalhe  where CodigoEscala = :CodigoEscala  order by 1, 2 ",
          pl::Variant(escala));
      std::vector<std::string> r;
      for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString());
      return r;
    };
    std::vector<std::string> referencia;
    bool primeira = true;
    // FCurDados was loaded with the destination among the codes, so it is compared too. The first
    // scale in description order is the reference.
    for (FCurDados->First(); !FCurDados->Eof(); FCurDados->Next()) {
      const auto d = dias(FCurDados->Fields(0)->AsInteger());
      // A flag, not a test for an empty referencia, because a scale without days gives a valid
      // empty list.
      if (primeira) {
        referencia = d;
        primeira = false;
      } else if (d != referencia) {
        throw pl::Exception("Escalas da seleção possuem horários divergentes. Não será possível aglutinar.");
      }
    }
    MesmoValor("CODIGOSELECAO",
               "Esta seleção de Escalas possui \"Códigos de Seleção\" diferentes. Para aglutinar Escalas, elas "
               "precisam ter o mesmo Código de Seleção.");
    MesmoValor("CODIGOTABFERIADO",
               "Esta seleção de Escalas possui \"Tabelas de Feriados\" diferentes. Para aglutinar Escalas, elas "
               "precisam ter a mesma Tabela de Feriado.");
    FTituloMensagem = "Alteração de Nomenclatura de Escalas";
    Reescrever("FUNCESCALA", "EscalaEmpresa");
  }

  // Differs from the other two merges: contracts reach a schedule through their scale, so
  // ESCALADETALHE is rewritten and FUNCESCALA is only read. One change to a scale thus reaches all
  // contracts on it.
  void AglutinarHorarios() {
    TnValidarAglutinacaoHorario(pl::Trim(FCodigosFiltrar)).ValidarSelecaoHorariosAlteracao();
    FTituloMensagem = "Alteração de Nomenclatura de Horários";
    const std::string juncoes =
        " FROM FUNCESCALA X JOIN ESCALA E ON E.CODIGOESCALA = X.CODIGOESCALA JOIN ESCALADETALHE ED ON "
        "ED.CODIGOESCALA = X.CODIGOESCALA JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
        "FC.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR JOIN HORARIO H ON H.CODIGOHORARIO = ED.CODIGOHORARIO JOIN FUNCPESSOA "
        "FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE ED.CODIGOHORARIO <> :CODIGOHORARIODEST ";
    FCurAlteracoes = pl::ExecutarSQL("SELECT X.CODIGOEMPRESA, X.CODIGOFUNCCONTR, FP.NOMEFUNC, ED.CODIGOHORARIO AS "
                                     "CODIGOANT, H.DESCRHORARIO AS DESCRICAO" + juncoes +
                                         Cond("ED.CODIGOHORARIO", FCodigosFiltrar),
                                     pl::Variant(FCodigoDestino));
    // Has to run before the update, while the details still carry the old codes.
    auto empresas = pl::ExecutarSQL("SELECT DISTINCT X.CODIGOEMPRESA" + juncoes + Cond("H.CODIGOHORARIO", FCodigosFiltrar) +
                                        FFiltro,
                                    pl::Variant(FCodigoDestino));
    for (empresas->First(); !empresas->Eof(); empresas->Next())
      pl::CadastrarNaEmpresa(empresas->Fields(0)->AsInteger(), "HorarioEmpresa", "CodigoHorario",
                             pl::Variant(FCodigoDestino));
    // Takes the codes from pDescrCadastro, not from FCodigosFiltrar, to which the destination was
    // added.
    pl::ExecutarSQLDireto(pl::Format("update ESCALADETALHE X set CODIGOHORARIO = :pCODIGOHORARIODEST where 1 = 1  %0:s ",
                                     {Cond("X.CodigoHorario", Param("pDescrCadastro"))}),
                          pl::Variant(FCodigoDestino));
    // Runs after the update, as in Reescrever. Here a use is a scale of one of the company's
    // contracts with the schedule in its details.
    pl::ExecutarSQLDireto(
        "delete from HorarioEmpresa X where not exists (select 1 from FuncEscala FC join escaladetalhe fd on "
        "fd.codigoescala = fc.codigoescala where fc.CodigoEmpresa = X.CodigoEmpresa and fd.CodigoHorario = "
        "X.CodigoHorario) " + Cond("X.CodigoEmpresa", Param("pCodigoEmpresa")) + FFiltroCadastro);
  }

  void Renomear() {
    // FDescrAnterior was read when the destination was chosen; equal text means no rename and no
    // message.
    if (FNovaDescricao == FDescrAnterior) return;
    pl::ExecutarSQLDireto("Update " + FTabela + " set " + FCampoDescr + " = " + pl::ValorParaSQL(pl::Variant(FNovaDescricao)) +
                          " where " + FCampoCodigo + " = " + pl::InteiroParaSQL(FCodigoDestino));
    MsgTree(pl::ntMsgConfirmacao,
            "Alterado Descrição de: \"" + FDescrAnterior + "\" para \"" + FNovaDescricao + "\"");
  }

  void Relatorio() {
    if (!FCurAlteracoes || FCurAlteracoes->IsEmpty()) {
      const char* nenhum[] = {"Nenhum cargo aglutinados para esta empresa", "Nenhuma Escala aglutinados para esta empresa",
                              "Nenhum Horário aglutinados para esta empresa"};
      MsgTree(pl::ntMsgInformacao, nenhum[FTipo - 1]);
      return;
    }
    FCurAlteracoes->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
    const pl::TnNoMsg pai = MsgTree(pl::ntMsgConfirmacao, FTituloMensagem);
    for (FCurAlteracoes->First(); !FCurAlteracoes->Eof(); FCurAlteracoes->Next())
      GetMsgTreeLista()->AddMensagem(pl::ntMsgInformacao,
                                     "Empregados alterados de " + FCurAlteracoes->FieldByName("CODIGOANT")->AsString() +
                                         "-" + FCurAlteracoes->FieldByName("DESCRICAO")->AsString() + " para " +
                                         std::to_string(FCodigoDestino) + "-" + FNovaDescricao,
                                     FCurAlteracoes->FieldByName("CODIGOEMPRESA")->AsInteger(), 0,
                                     FCurAlteracoes->FieldByName("CODIGOFUNCCONTR")->AsInteger(), pai);
  }

  // These defaults describe kind 1 and must agree with the first row in Configurar.
  int FTipo = 1, FCodigoDestino = 0;
  std::string FTabela = "Cargo", FCampoCodigo = "CodigoCargo", FCampoDescr = "DescrCargo";
  // FCodigosFiltrar changes its content: during editing it holds the codes of the source field,
  // and Executar replaces it with the selected codes plus the destination.
  std::string FDescrAnterior, FNovaDescricao, FCodigosFiltrar, FFiltroCadastro, FFiltro, FTituloMensagem;
  std::unique_ptr<pl::TnClientDataSet> FCurDados, FCurAlteracoes;
  std::unique_ptr<pl::TnAviso> FAviso;

  static const pl::ParamItemDef Form[];
};

// The aliases are repeated as text in the methods above, so a rename must be made in both places.
// The multiple selections are of type text because they carry lists of codes, not one number. The
// combo values 1 to 3 are the FTipo values.
const pl::ParamItemDef TnMoxDPAglutinaCad::Form[] = {
    {.Alias = "pCadastro", .Caption = "Cadastro", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Cargos=1;Escalas=2;Horários=3;", .Requerid = true, .Value = "1"},
    {.Alias = "pCodigoHorario", .Caption = "Horários", .Dicionario = "CodigoHorario", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEscala", .Caption = "Escalas", .Dicionario = "CodigoEscala", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoCargo", .Caption = "Cargos", .Dicionario = "CodigoCargo", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    // The codes to merge, among those offered (";" list).
    {.Alias = "pDescrCadastro", .Caption = "Itens Selecionados", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoHorarioDest", .Caption = "Código Horário de Destino", .Dicionario = "CodigoHorario"},
    {.Alias = "pCodigoEscalaDest", .Caption = "Código Escala de Destino", .Dicionario = "CodigoEscala"},
    {.Alias = "pCodigoCargoDest", .Caption = "Código Cargo de Destino", .Dicionario = "CodigoCargo"},
    {.Alias = "pNovaDescr", .Caption = "Nova Descrição", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .CaptionSeparador = "Filtros", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
};
// Defined after Form because the array has no size inside the class, and the span needs it.
std::span<const pl::ParamItemDef> TnMoxDPAglutinaCad::FormParams() const { return Form; }

}  // namespace staffdesk

// The class info's name is the key into the catalogue, so renaming the class also requires
// renaming its row there.
PL_REGISTER_CLASS(staffdesk::TnMoxDPAglutinaCad);
