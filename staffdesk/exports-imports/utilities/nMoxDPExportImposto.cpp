/*
 * Collects the debits of one month with a single UNION ALL statement and writes them as
 * comma-separated lines to a text file. DoProcess creates the folder, has MontarSQL build the
 * statement for the chosen tax types and companies, and formats each row with a positive amount.
 * The text is held in memory until the last row is done. FPastaArq keeps the folder of the last
 * run and is offered again when the form is set up.
 */
#include "staffdesk/exports-imports/utilities/nMoxDPExportImposto.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

using pl::Variant;

namespace {

// Indexed by the TIPOIMPOSTO column of the statement (1 to 6), not by the numbers of the form's
// check list (1 to 5). Union contributions are one choice but two row types, so FGTS is 4 in the
// list and 5 here.
const char* const kNomesTipo[] = {"", "IRRF", "GPS", "GRCS empresa", "GRCS empregado", "FGTS", "PIS"};

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// Pads and does not cut: "561" at width 4 gives "0561", while a longer text comes back whole and
// widens its column.
std::string Zeros(const std::string& d, std::size_t largura) {
  return d.size() >= largura ? d : std::string(largura - d.size(), '0') + d;
}

// "###########0.00" with "." and blanks on the left to 14.
std::string Valor14(double v) {
  char b[64];
  // The amount is rounded to cents before printing: 1234.5 becomes "1234.50" and then gets seven
  // blanks on the left.
  std::snprintf(b, sizeof b, "%.2f", std::round(v * 100.0) / 100.0);
  std::string s = b;
  // snprintf follows the decimal separator of the C locale, so a comma is turned back into a
  // point; the comma separates the fields of the line.
  for (char& c : s)
    if (c == ',') c = '.';
  return s.size() >= 14 ? s : std::string(14 - s.size(), ' ') + s;
}

}  // namespace

// Aliases tie these items to the Param and Item calls. The due date of FGTS is asked for because
// its debits come from the query without one. A processing group disables the company field, and
// Refresh empties it to match.
const pl::ParamItemDef TnMoxDPExportImposto::Form[] = {
    {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Hint = "Mês/Ano de Competência",
     .Requerid = true},
    {.Alias = "DataVctoFGTS", .Caption = "Data Vencimento FGTS", .Dicionario = "DICDATA",
     .Hint = "Data do Vencimento do FGTS", .Requerid = true, .ExprValue = "BUSCARDATAVENCFGTS(COMPET)"},
    {.Alias = "pTipoImposto", .Caption = "Tipo", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "IRRF=1;GPS=2;GRCS=3;FGTS=4;PIS=5"},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas", .Tipo = pl::TnTipoValor::Intervalo, .ExprEnabled = "VAZIO( CODIGOGRUPOPROC)"},
    {.Alias = "PastaArq", .Caption = "Pasta Geração Arquivo", .Dicionario = "DICDIRETORIO",
     .Hint = "Pasta para geração do arquivo", .Requerid = true},
};

void TnMoxDPExportImposto::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                            const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Exportação Impostos");
  a.MenuIndex = 110;
}

std::span<const pl::ParamItemDef> TnMoxDPExportImposto::FormParams() const { return Form; }

void TnMoxDPExportImposto::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // Empty until a run of this screen object has created its folder, in which case the form's own
  // value stays.
  if (!FPastaArq.empty()) SetControlValues("PastaArq", FPastaArq);
  form.CriarLabel("lblArredondamento",
                  "Para que não existam diferenças de arredondamento, este relatório deverá ser impresso após ao "
                  "\"Cálculo da GPS (INSS)\" e\n\"Geração do SEFIP (FGTS)\". Isto se deve pela forma como são "
                  "efetuados os arredondamentos pelo INSS e SEFIP.",
                  "clRed");
}

// Without a processing group the current company is proposed; with one the company list is
// emptied, so that two selections do not compete.
void TnMoxDPExportImposto::Refresh() {
  pl::TnDMDovodOroza::Refresh();
  if (pl::Trim(Param("CodigoGrupoProc")).empty())
    SetControlValues("Empresas", pl::PegarValorExternalVar("gCodigoEmpresa"));
  else
    SetControlValues("Empresas", "");
}

void TnMoxDPExportImposto::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (pl::Trim(Param("Compet")).empty()) throw pl::EnParam(Item("Compet"), "Competência Inválida!");
  if (pl::Trim(Param("DataVctoFGTS")).empty())
    throw pl::EnParam(Item("DataVctoFGTS"), "Data Vencimento FGTS não pode ser vazia!");
  if (pl::Trim(Param("PastaArq")).empty())
    throw pl::EnParam(Item("PastaArq"), "Favor Informar a Pasta de Geração do Arquivo!");
}

void TnMoxDPExportImposto::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

// Builds one SELECT per chosen type and joins them. The parts must agree in the number, order and
// kind of columns, because DoProcess reads them by position: registration, type, code, due date,
// base, amount, company.
std::string TnMoxDPExportImposto::MontarSQL(const std::string& tipos, const std::string& empresas,
                                           pl::TDateTime compet) const {
  const std::string data = pl::DataParaSQL(compet);
  // Gives the company condition already followed by AND, or nothing when no company was chosen, so
  // it can stand directly before the next condition.
  auto filtro = [&](const char* alias) {
    return empresas.empty() ? std::string()
                            : pl::FilterInterval(std::string(alias) + ".CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false) +
                                  " AND ";
  };
  std::vector<std::string> partes;
  // Sums the debits by code and due date, under the registration of establishment 1 of the
  // company.
  if (pl::BitLigado(tipos, 1))
    partes.push_back(
        "SELECT E1.INSCRFEDERAL, 1 AS TIPOIMPOSTO, D.CODIGOIMPOSTO AS CODIGORECOL, D.DATAVENCIMENTO AS DATAVCTO,"
        " SUM(D.BASECALCULO) AS BASE, SUM(D.VALORDEBITO) AS VALOR, E1.CODIGOEMPRESA"
        " FROM DEBITOFEDERAL D JOIN IMPOSTO I ON I.CODIGOIMPOSTO = D.CODIGOIMPOSTO AND I.VARIACAOIMPOSTO = D.VARIACAOIMPOSTO"
        " JOIN ESTAB E1 ON E1.CODIGOEMPRESA = D.CODIGOEMPRESA AND E1.CODIGOESTAB = 1"
        " WHERE " + filtro("E1") + "D.DATALCTOCTR = " + data + " AND I.CODIGOGRUPOIMPOSTO = " +
        pl::ValorParaSQL(Variant(std::string("1.02"))) +
        " GROUP BY E1.INSCRFEDERAL, D.CODIGOIMPOSTO, D.DATAVENCIMENTO, E1.CODIGOEMPRESA");
  // The amount is the insured, company and third-party shares less the deduction and both
  // compensations: 300 + 800 + 200 - 100 - 0 - 0 gives 1200. COALESCE is needed because one null
  // term would make the whole result null. The base is a typed zero to fit the union.
  if (pl::BitLigado(tipos, 2))
    partes.push_back(
        "SELECT E2.INSCRFEDERAL, 2, G.CODIGOIMPOSTO, G.DATAVENCIMENTO, CAST(0 AS NUMERIC(18,2)),"
        " COALESCE(G.VALORSEGURADO, 0) + COALESCE(G.VALOREMPRESA, 0) + COALESCE(G.VALORTERCEIRO, 0)"
        " - COALESCE(G.VALORDEDUCAO, 0) - COALESCE(G.VALORCOMPENSACAOMOBRA, 0) - COALESCE(G.VALORCOMPENSACAO, 0),"
        " E2.CODIGOEMPRESA"
        " FROM DEBITOGPS G JOIN ESTAB E2 ON E2.CODIGOEMPRESA = G.CODIGOEMPRESA AND E2.CODIGOESTAB = G.CODIGOESTAB"
        " WHERE " + filtro("E2") + "G.DATALCTOCTR = " + data + " AND COALESCE(G.FORMADEBITO, 0) <> 1");
  if (pl::BitLigado(tipos, 3)) {
    // The two kinds of union debit become row types 3 and 4 and take their base from different
    // columns, BASECONTRIB for kind 1 and TOTALREM for kind 2.
    for (int tipo : {1, 2})
      partes.push_back(
          std::string("SELECT E3.INSCRFEDERAL, ") + (tipo == 1 ? "3" : "4") +
          ", S.CODIGOIMPOSTO, S.DATAVENCIMENTO, " + (tipo == 1 ? "S.BASECONTRIB" : "S.TOTALREM") +
          ", S.VALORDEBITO, E3.CODIGOEMPRESA"
          " FROM DEBITOSINDICAL S JOIN ESTAB E3 ON E3.CODIGOEMPRESA = S.CODIGOEMPRESA AND E3.CODIGOESTAB = S.CODIGOESTAB"
          " WHERE " + filtro("E3") + "S.DATALCTOCTR = " + data + " AND S.TIPODEBITO = " + std::to_string(tipo));
  }
  // One row per company with a fixed code and a null due date, which DoProcess replaces with the
  // date from the form.
  if (pl::BitLigado(tipos, 4))
    partes.push_back(
        "SELECT E5.INSCRFEDERAL, 5, 9999, CAST(NULL AS DATE), SUM(F.BASECALCULO),"
        " SUM(COALESCE(F.VALORDEVIDO, 0) + COALESCE(F.VALORADICDEVIDO, 0)), E5.CODIGOEMPRESA"
        " FROM DEBITOFGTSFUNC F JOIN ESTAB E5 ON E5.CODIGOEMPRESA = F.CODIGOEMPRESA AND E5.CODIGOESTAB = 1"
        " WHERE " + filtro("E5") + "F.DATALCTOCTR = " + data + " GROUP BY E5.INSCRFEDERAL, E5.CODIGOEMPRESA");
  if (pl::BitLigado(tipos, 5))
    partes.push_back(
        "SELECT E6.INSCRFEDERAL, 6, 8301, D6.DATAVENCIMENTO, D6.BASECALCULO, D6.VALORDEBITO, E6.CODIGOEMPRESA"
        " FROM DEBITOFEDERAL D6 JOIN IMPOSTO I6 ON I6.CODIGOIMPOSTO = D6.CODIGOIMPOSTO"
        " AND I6.VARIACAOIMPOSTO = D6.VARIACAOIMPOSTO"
        " JOIN ESTAB E6 ON E6.CODIGOEMPRESA = D6.CODIGOEMPRESA AND E6.CODIGOESTAB = 1"
        " WHERE " + filtro("E6") + "D6.DATALCTOCTR = " + data + " AND I6.CODIGOGRUPOIMPOSTO = " +
        pl::ValorParaSQL(Variant(std::string("1.06"))) + " AND COALESCE(D6.FORMADEBITO, 0) <> 1 order by 1, 2");
  std::string sql;
  // UNION ALL keeps equal rows; a plain UNION would merge two debits with the same values and lose
  // one amount.
  for (const std::string& p : partes) sql += (sql.empty() ? "" : " union all ") + p;
  return sql;
}

// A folder that can't be created ends the run with an exception, while a failure after that point
// is caught and shown in the message tree.
void TnMoxDPExportImposto::DoProcess() {
  const std::string pasta = pl::Trim(Param("PastaArq"));
  try {
    pl::CriarPasta(pasta);
  } catch (const std::exception&) {
    throw pl::Exception("Não foi possível criar a pasta!");
  }
  FPastaArq = pasta;
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.SetEhCircularParcial(true);
  progresso.SetTextoParcial("Processando Arquivo, Aguarde...");
  const pl::TDateTime compet = pl::StartOfTheMonth(Item("Compet").GetAsDate());
  const pl::TDateTime fimMes = pl::DateOf(pl::EndOfTheMonth(compet));
  const pl::TDateTime vctoFGTS = Item("DataVctoFGTS").GetAsDate();
  const std::string ano = pl::FormatDateTime("yyyy", compet);
  // Two digits each of year and month: March 2024 gives "IMP2403.MOX".
  const std::string arquivo =
      pl::IncluirBarraFinal(pasta) + "IMP" + ano.substr(2, 2) + pl::FormatDateTime("mm", compet) + ".MOX";
  try {
    FTipoImposto = pl::Trim(Param("pTipoImposto"));
    // Nothing ticked means all five types.
    if (FTipoImposto.empty()) FTipoImposto = "1;2;3;4;5";
    const std::string empresas =
        pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0), pl::Trim(Param("Empresas")));
    auto ds = pl::ExecutarSQL(MontarSQL(FTipoImposto, empresas, compet));
    std::string conteudo;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // Null, zero and negative amounts get no line; a GPS debit can reach zero or less when its
      // deductions use it up.
      if (ds->Fields(5)->IsNull() || ds->Fields(5)->AsFloat() <= 0) continue;
      const int tipo = ds->Fields(1)->AsInteger();
      const int codigo = ds->Fields(2)->AsInteger();
      const std::string inscr = Digitos(ds->Fields(0)->AsString());
      // Padding would turn an empty registration into fourteen zeros, so the run stops here and
      // names the company and debit.
      if (inscr.empty())
        throw pl::Exception("Empresa " + ds->Fields(6)->AsString() + ", débito " + kNomesTipo[tipo] + " " +
                            Zeros(std::to_string(codigo), 4) + ": inscrição federal sem dígitos.");
      pl::TDateTime ini = compet, fim = fimMes;
      pl::TDateTime vcto = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsDateTime();
      // For months before 2006 an IRRF line covers a week, not the month. The end is the due date
      // less its weekday number and the start is six days earlier: due day 14 with weekday number
      // 4 gives days 4 to 10.
      if (tipo == 1 && compet < pl::EncodeDate(2006, 1, 1) && vcto != 0) {
        fim = vcto - pl::DayOfWeek(vcto);
        ini = fim - 6;
      }
      if (tipo == 5) vcto = vctoFGTS;
      // A zero date stands for no date and is written as eight zeros, which keeps the column
      // width.
      auto dia = [](pl::TDateTime d) { return d == 0 ? std::string("00000000") : pl::FormatDateTime("ddmmyyyy", d); };
      conteudo += Zeros(inscr, 14) + ", " + Zeros(std::to_string(codigo), 4) + ", " + dia(ini) + ", " + dia(fim) +
                  ", " + dia(vcto) + ", " + Valor14(ds->Fields(4)->IsNull() ? 0 : ds->Fields(4)->AsFloat()) + ", " +
                  Valor14(ds->Fields(5)->AsFloat()) + "\r\n";
    }
    // Named only once complete: a failure leaves an earlier file as it was.
    pl::GravarConteudoEmArquivo(arquivo, conteudo);
    MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso! " + arquivo);
  } catch (const std::exception& e) {
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
  // Reached on success and on failure, since the handler above does not rethrow.
  progresso.Esconder();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExportImposto);
