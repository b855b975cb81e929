/*
 * Copies the accounting table rows of one company and group to other companies, or to another
 * group of the same company. AntesExecutareAbrirTransacao validates the request, turns the
 * destination text into an SQL condition and records whether the destination must be cleared.
 * Executar relies on those fields, lists the destination companies and clears and fills them in
 * one transaction. Both methods branch on the same flag, so the companies counted for the warning
 * follow the same rule as those written to.
 */
#include "staffdesk/duplication/nMoxDPTabCtbEmpDupl.h"

#include <chrono>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace staffdesk {

namespace {

// "select count(*) from TABCTBEMP E where ..." as a number.
int Contar(const std::string& condicao) {
  // The condition must use the alias E. Executar gives EMPRESA that alias too, so one company
  // filter serves both tables.
  auto q = ExecutarSQL("select count(*) from TABCTBEMP E where " + condicao);
  return q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
}

std::string TempoDecorrido(std::chrono::steady_clock::time_point inicio) {
  // FormatDateTime takes a fraction of a day, hence the division by 86400: 90 seconds become about
  // 0.00104 and print as 00:01:30. Whole days are not shown, so 25 hours print as 01:00:00. The
  // steady clock keeps the result independent of changes to the system time.
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  return FormatDateTime("hh:nn:ss", segundos / 86400.0);
}

}  // namespace

// Only the destination company may stay empty, which means every company except the origin. The
// destination group is a single required code, shared by all destinations.
const ParamItemDef TnMoxDPTabCtbEmpDupl::Form[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa Origem",
     .Dicionario = "CODIGOEMPRESA",
     .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoGrupoTabelaOrigem",
     .Caption = "Grupo Tabela Contábil Origem",
     .Dicionario = "CODIGOGRUPOTABELACONTABIL",
     .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresaDestino",
     .Caption = "Empresa Destino",
     .Dicionario = "CODIGOEMPRESA",
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoGrupoTabelaDestino",
     .Caption = "Grupo Tabela Contábil Destino",
     .Dicionario = "CODIGOGRUPOTABELACONTABIL",
     .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
};

std::span<const ParamItemDef> TnMoxDPTabCtbEmpDupl::FormParams() const { return Form; }

void TnMoxDPTabCtbEmpDupl::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "10 Configurações\\99 Contas Contábeis\\010 Empresas";
  a.SetCaption("Duplicar Tabelas Contábeis por Empresa");
  a.MenuIndex = 20;
}

void TnMoxDPTabCtbEmpDupl::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // The clearing and the copy are one transaction of the screen's own.
  SetNaoCriarTrans(true);
}

void TnMoxDPTabCtbEmpDupl::DepoisConfigurar(TnFrmVisual& form) {
  SetMsgExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
}

void TnMoxDPTabCtbEmpDupl::AntesExecutareAbrirTransacao() {
  TnDMDovodOroza::AntesExecutareAbrirTransacao();
  FCodigoEmpresa = StrToIntDef(Trim(Param("pCodigoEmpresa")), 0);
  FCodigoGrupoTabelaContabilOrigem = StrToIntDef(Trim(Param("pCodigoGrupoTabelaOrigem")), 0);
  FCodigoGrupoTabelaContabilDestino = StrToIntDef(Trim(Param("pCodigoGrupoTabelaDestino")), 0);
  FCodigoEmpresaDestino = Param("pCodigoEmpresaDestino");
  FLimparDestino = false;
  // Has to be read before FCodigoEmpresaDestino is overwritten with SQL further down. A list or
  // range is no integer and gives 0, so the two tests below recognise the origin only when it is
  // the sole destination.
  const int destino = StrToIntDef(Trim(FCodigoEmpresaDestino), 0);
  const bool gruposIguais = FCodigoGrupoTabelaContabilOrigem == FCodigoGrupoTabelaContabilDestino;
  if (destino == FCodigoEmpresa && gruposIguais)
    throw EnParam(Item("pCodigoEmpresa"),
                  "Não é possível duplicar para a mesma Empresa e o mesmo Grupo da Tabela Contábil!");
  // From company 3, group 1 to company 3, group 2 the flag is true and the company is its own
  // destination. With equal groups that request was refused above, and with any other destination
  // text the flag is false and the origin is left out.
  FEmpresaOrigemEDestinoEhIgualEGrupoDiferente = destino == FCodigoEmpresa && !gruposIguais;

  // Ensures there is something to copy before the user is asked to give up the destination's rows.
  if (Contar("E.CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresa) +
             " and E.CODIGOGRUPOTABELACONTABIL = " + InteiroParaSQL(FCodigoGrupoTabelaContabilOrigem)) == 0) {
    Msg(0, "Empresa origem não possuí tabelas contábeis cadastrada.");
    Abort();
  }
  try {
    // From here on the field holds a condition on E.CODIGOEMPRESA instead of the typed text; empty
    // means no restriction.
    FCodigoEmpresaDestino =
        FilterInterval("E.CODIGOEMPRESA", Trim(FCodigoEmpresaDestino), tiNumeric, 0, false);
  } catch (const EnParam&) {
    throw;
  } catch (const std::exception& e) {
    throw EnParam(Item("pCodigoEmpresaDestino"), e.what());
  }
  // The destinations are the companies the copy writes into: the origin
  // alone for another group of it, never the origin otherwise.
  std::string destinos;
  if (FEmpresaOrigemEDestinoEhIgualEGrupoDiferente)
    destinos = " and E.CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresa);
  else {
    destinos = " and not (E.CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresa) + ")";
    if (!FCodigoEmpresaDestino.empty()) destinos += " and " + FCodigoEmpresaDestino;
  }
  // Looks at the destination group only, because rows of the same companies in other groups are
  // not touched.
  if (Contar("E.CODIGOGRUPOTABELACONTABIL = " + InteiroParaSQL(FCodigoGrupoTabelaContabilDestino) +
             destinos) > 0) {
    if (nMessageDlg(
            "Empresas destino possuem tabelas Contábeis cadastrada. Deseja limpar destino e continuar "
            "processamento?",
            mtConfirmation, {"Sim", "Não"}, 0, 1) != 0) {
      Msg(1, "Processamento cancelado pelo usuário.");
      Abort();
    }
    // Reached only after the user agrees. When no destination row was found the flag stays false
    // and Executar deletes nothing.
    FLimparDestino = true;
  }
}

void TnMoxDPTabCtbEmpDupl::Executar() {
  TnDMDovodOroza::Executar();
  const auto inicio = std::chrono::steady_clock::now();
  const std::string origem = InteiroParaSQL(FCodigoEmpresa);
  std::string sql;
  // The list comes from EMPRESA and not from TABCTBEMP, so companies without any accounting table
  // are filled as well.
  if (FEmpresaOrigemEDestinoEhIgualEGrupoDiferente) {
    sql = "select E.CODIGOEMPRESA, E.NOMEEMPRESA from EMPRESA E  where E.CODIGOEMPRESA = " + origem +
          " order by E.CODIGOEMPRESA";
  } else {
    sql = "select E.CODIGOEMPRESA, E.NOMEEMPRESA from EMPRESA E  where ((not(E.CODIGOEMPRESA = " + origem +
          "))";
    if (!FCodigoEmpresaDestino.empty()) sql += "and" + FCodigoEmpresaDestino;
    sql += ") order by E.CODIGOEMPRESA";
  }
  try {
    auto empresas = ExecutarSQL(sql);
    if (empresas->IsEmpty()) {
      Msg(0, "Não foram encontradas empresas de destino. Processo cancelado.");
      // Leaves before a transaction is opened, and also skips the elapsed-time message at the end.
      return;
    }
    {
      // The inner block ends the transaction's lifetime before success is reported. An exception
      // in either loop jumps past the Commit.
      TTransacao transacao;
      // Only the companies the copy writes into lose their rows of the group.
      for (empresas->First(); !empresas->Eof(); empresas->Next()) {
        const int destino = empresas->FieldByName("CODIGOEMPRESA")->AsInteger();
        // When the origin is its own destination, its source rows survive the delete because they
        // belong to a different group.
        if (FLimparDestino)
          ExecutarSQLDireto("delete from TABCTBEMP E where  E.CODIGOGRUPOTABELACONTABIL = " +
                            InteiroParaSQL(FCodigoGrupoTabelaContabilDestino) +
                            " and E.CODIGOEMPRESA = " + InteiroParaSQL(destino));
      }
      for (empresas->First(); !empresas->Eof(); empresas->Next()) {
        const int destino = empresas->FieldByName("CODIGOEMPRESA")->AsInteger();
        // The numbers in the format pick arguments by position: 0 and 1 are the origin company and
        // group, 2 and 3 the destination's. Copying company 3, group 1 to company 8, group 2
        // selects the rows of 3 and 1 and writes them with 8 and 2; the remaining columns are
        // taken over unchanged.
        const std::int64_t linhas = ExecutarSQLDireto(Format(
            " insert into TABCTBEMP ( CODIGOEMPRESA ,CODIGOGRUPOTABELACONTABIL ,CODIGOTABCTB ,CONTADEB "
            ",RATEIOGERENCIALDEB ,CONTACRED ,RATEIOGERENCIALCRE ,CODIGOHIST) select cast(%2:d as smallint) "
            "CODIGOEMPRESA ,cast(%3:d as smallint) CODIGOGRUPOTABELACONTABIL ,E1.CODIGOTABCTB ,E1.CONTADEB "
            ",E1.RATEIOGERENCIALDEB ,E1.CONTACRED ,E1.RATEIOGERENCIALCRE ,E1.CODIGOHIST from TABCTBEMP E1 "
            "where "
            "E1.CODIGOEMPRESA = %0:d  and E1.CODIGOGRUPOTABELACONTABIL = %1:d ",
            {Variant(FCodigoEmpresa), Variant(FCodigoGrupoTabelaContabilOrigem), Variant(destino),
             Variant(FCodigoGrupoTabelaContabilDestino)}));
        // A company that received no rows is reported by its code, and the loop carries on with
        // the next one.
        if (linhas == 0)
          Msg(0, "Erro na inserção das tabelas contábeis da empresa (" + IntToStr(destino) + ")");
      }
      transacao.Commit();
    }
    Msg(5, "Processo realizado com sucesso!");
  } catch (const std::exception& e) {
    // The transaction is undone: every destination keeps the rows it had.
    Msg(0, std::string("Ocorreu o erro ") + e.what());
  }
  // Also reached after a caught error, so the time is shown for failed runs too.
  Msg(5, "Tempo de processamento: " + TempoDecorrido(inicio));
}

PL_REGISTER_CLASS(TnMoxDPTabCtbEmpDupl);

}  // namespace staffdesk
