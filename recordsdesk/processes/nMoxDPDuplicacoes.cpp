/*
 * Copies payroll setup rows to new owners or dates through four screens: GPS tables between
 * companies, normative salaries of unions to a new start date, accounting locations between
 * companies, and accounting-table configuration between locations or companies. In each,
 * FormParams declares the input, GerarPrincAction describes the action, and Executar checks the
 * values, reads the origin and writes the copies in SQL. All four switch off the screen's
 * ready-made transaction and open their own, but the unit differs: a row, a union, the whole run
 * or a destination. The configuration screen also relies on ValidarDado having filled its members
 * before Executar reads them.
 */
#include "recordsdesk/processes/nMoxDPDuplicacoes.h"

#include <chrono>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

using namespace pl;

namespace recordsdesk {

namespace {

// Divides the seconds by 86400 to get a fraction of a day, which is what FormatDateTime takes: 90
// seconds become about 0.00104 and print as 00:01:30. The steady clock keeps the result right if
// the system time is changed during the run.
std::string TempoDecorrido(std::chrono::steady_clock::time_point inicio) {
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  return FormatDateTime("hh:nn:ss", segundos / 86400.0);
}

// The condition of a selection of codes on a column; a malformed selection
// is refused on its item.
std::string Filtro(TnDMDovodOroza& tela, const char* alias, const std::string& coluna, const std::string& selecao) {
  try {
    // The result carries no leading AND. Callers add it themselves, and those that allow an empty
    // selection test the result first.
    return FilterInterval(coluna, Trim(selecao), tiNumeric, 0, false);
  } catch (const std::exception& e) {
    // The text of the original error is kept and tied to the parameter's alias, so the user learns
    // which item to correct.
    throw EnParam(alias, e.what());
  }
}

// The GPS columns the duplication copies (the key first).
const char* const kColunasGPS[] = {
    "CODIGOEMPRESA",           "CODIGOTABGPS",           "DATAINICIAL",           "CODIGOIMPOSTO",
    "VARIACAOIMPOSTO",         "CODIGOIMPOSTO13",        "VARIACAOIMPOSTO13",     "CODIGOIMPOSTOTERC",
    "VARIACAOIMPOSTOTERC",     "CODIGOIMPOSTOTERC13",    "VARIACAOIMPOSTOTERC13", "CODIGOFPAS",
    "CODIGOACIDTRAB",          "TERCEIROS",              "PERCPARTEEMP",          "PERCENTFINANC",
    "PERCPRODRURAIS",          "PERCPARTESAT",           "PERCPARTETERC",         "PERCDIRAUTON",
    "PERCISENCAOFILANT",       "PERCACRESCFAP",          "PERCCOOPTRAB",          "CODIGOPROCESSOJUDADMRAT",
    "CODIGOPROCESSOJUDADMTER", "CODIGOPROCESSOJUDADMFAP", "PERCRATCOMPROC",       "PERCFAPCOMPROC",
    "PERCTERCOMPROC",          "TERCEIROSCOMPROC"};

// Joins the GPS column names into one SQL fragment, each with the prefix in front. The separator
// is added only once r holds something, so none leads the list: prefix ":p" and separator ", "
// give ":pCODIGOEMPRESA, :pCODIGOTABGPS, ...". Column list and placeholder list come from the same
// array, which keeps them in step when a column is added.
std::string Lista(const char* prefixo, const char* separador, bool semChave = false, const char* sufixo = "") {
  std::string r;
  for (std::size_t i = semChave ? 3 : 0; i < std::size(kColunasGPS); ++i)
    r += (r.empty() ? "" : separador) + std::string(prefixo) + kColunasGPS[i] + sufixo;
  return r;
}

// Only the presence of a row counts, so the queries select a constant 1. Values bind in the order
// in which the placeholders appear in the text.
bool Existe(const std::string& sql, const Variant& valores) { return !ExecutarSQL(sql, valores)->IsEmpty(); }

}  // namespace

// --- GPS tables ---------------------------------------------------------------------------------

const ParamItemDef TnMoxDPDuplicarTabelaGPS::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pExisteCfg", .Caption = "Existe", .CtrlType = ntcComboBox, .CtrlNameValues = "Ignora=1;Substitui=2",
     .Value = "1", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pCodigoEmpresaDest", .Caption = "Empresa Destino", .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPDuplicarTabelaGPS::FormParams() const { return Form; }

void TnMoxDPDuplicarTabelaGPS::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "10 Configurações\\100 Duplicar";
  a.SetCaption("Duplicar Tabela GPS");
  a.MenuIndex = 103;
}

void TnMoxDPDuplicarTabelaGPS::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // Every copied row is a transaction of its own.
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
}

void TnMoxDPDuplicarTabelaGPS::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Duplicar Tabela GPS";
}

// Runs one INSERT or UPDATE in its own transaction and turns a failure into a message under the
// node pai, so one refused row never stops the rest of the duplication. The flag inclusao only
// chooses the counter; the statement itself is decided by the caller.
bool TnMoxDPDuplicarTabelaGPS::Gravar(const std::string& sql, const Variant& valores, const std::string& tabela,
                                      const std::string& chave, Contagem& c, bool inclusao, TnNoMsg pai) {
  try {
    TTransacao t;
    ExecutarSQLDireto(sql, valores);
    t.Commit();
  } catch (const std::exception& e) {
    // A failed row gets here before either success counter is touched, so each attempted row is
    // counted exactly once: included, changed or refused.
    ++c.recusados;
    MsgTree(0, "Não foi possível gravar " + tabela + " (" + chave + "): " + e.what(), pai);
    return false;
  }
  // Reached only after the commit, so the counters reflect rows really stored.
  ++(inclusao ? c.incluidos : c.alterados);
  return true;
}

// Reads the origin's three sets of rows once and then walks them again for each destination
// company. Tables are written before the GPS rows that name them, and those before the agreement
// rows. In "Ignora" mode an existing destination row is left alone and enters no counter.
void TnMoxDPDuplicarTabelaGPS::Executar() {
  TnDMDovodOroza::Executar();
  const std::string origemTexto = Trim(Param("pCodigoEmpresa"));
  const int origem = StrToIntDef(origemTexto, -1);
  // Converting the number back to text must give the same text, which refuses anything but one
  // plain company code. "12" passes; "012" becomes 12 and then "12", which differs; a list such as
  // "1,5" does not convert, gives -1 and is refused too. Code 0 is accepted.
  if (origem < 0 || IntToStr(origem) != origemTexto) throw EnParam("pCodigoEmpresa", "Informe uma única empresa.");
  // Only the value 2 overwrites; any other value, a blank one included, behaves as "Ignora".
  const bool substitui = Trim(Param("pExisteCfg")) == "2";
  const std::string destinoTexto = Trim(Param("pCodigoEmpresaDest"));
  // The condition built below stands directly after WHERE, so an empty selection has to be stopped
  // here.
  if (destinoTexto.empty()) throw EnParam("pCodigoEmpresaDest", "Informe a Empresa Destino.");
  const std::string filtro = Filtro(*this, "pCodigoEmpresaDest", "E.CODIGOEMPRESA", destinoTexto);

  // These datasets stay open for the whole run. Each destination rewinds them with First, so the
  // origin is not queried again.
  auto tabelas = ExecutarSQL("SELECT CODIGOTABGPS, DESCRTABGPS FROM TABELAGPS WHERE CODIGOEMPRESA = :E ORDER BY 1",
                             Variant(origem));
  auto gps = ExecutarSQL("SELECT " + Lista("", ", ") + " FROM GPS WHERE CODIGOEMPRESA = :E ORDER BY 2, 3",
                         Variant(origem));
  auto convenios = ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, TIPOCONV, PERCDEVIDO, PERCRETIDO FROM GPSCONVENIO WHERE "
      "CODIGOEMPRESA = :E ORDER BY 1, 2, 3, 4",
      Variant(origem));
  auto destinos =
      ExecutarSQL("SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA FROM EMPRESA E WHERE " + filtro + " ORDER BY 1");
  if (destinos->IsEmpty()) {
    MsgTree(0, "Não foram encontradas empresas de destino.");
    return;
  }
  Contagem total;
  for (destinos->First(); !destinos->Eof(); destinos->Next()) {
    const int dest = destinos->Fields(0)->AsInteger();
    // The node returned here is passed to Gravar, which hangs the refusals of this company below
    // it. The code is padded to four digits: 7 shows as 0007.
    const TnNoMsg no = MsgTree(4, "Empresa Destino: " + FormatFloat("0000", dest) + " " + destinos->Fields(1)->AsString());
    Contagem c;
    // GPS tables.
    for (tabelas->First(); !tabelas->Eof(); tabelas->Next()) {
      const Variant tab = tabelas->Fields(0)->AsVariant(), descr = tabelas->Fields(1)->AsVariant();
      const std::string chave = "empresa " + IntToStr(dest) + ", tabela " + VarToStr(tab);
      if (Existe("SELECT 1 FROM TABELAGPS WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = :T", VarArrayOf({dest, tab}))) {
        // When the table already exists and replacing was not chosen, nothing is written and its
        // description stays as it is.
        if (substitui)
          Gravar("UPDATE TABELAGPS SET DESCRTABGPS = :D WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = :T",
                 VarArrayOf({descr, dest, tab}), "TABELAGPS", chave, c, false, no);
      } else {
        // The value order differs from the UPDATE above because it follows the placeholders:
        // description first there, last here.
        Gravar("INSERT INTO TABELAGPS (CODIGOEMPRESA, CODIGOTABGPS, DESCRTABGPS) VALUES (:E, :T, :D)",
               VarArrayOf({dest, tab, descr}), "TABELAGPS", chave, c, true, no);
      }
    }
    // GPS rows of the tables.
    for (gps->First(); !gps->Eof(); gps->Next()) {
      const Variant tab = gps->FieldByName("CODIGOTABGPS")->AsVariant();
      const Variant data = gps->FieldByName("DATAINICIAL")->AsVariant();
      const std::string chave = "empresa " + IntToStr(dest) + ", tabela " + VarToStr(tab) + ", início " +
                                DateToStr(gps->FieldByName("DATAINICIAL")->AsDateTime());
      std::vector<Variant> valores;
      // A GPS row is identified by company, table and start date, the first three entries of
      // kColunasGPS. Other loops that start at index 3 depend on that order, so a new column must
      // go after them.
      const bool existe = Existe("SELECT 1 FROM GPS WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = :T AND DATAINICIAL = :D",
                                 VarArrayOf({dest, tab, data}));
      if (existe && !substitui) continue;
      if (existe) {
        // The 27 columns after the key supply the SET values and the three key values follow, 30
        // in all. This has to match the text built below, where the SET placeholders come before
        // those of the WHERE.
        for (std::size_t i = 3; i < std::size(kColunasGPS); ++i) valores.push_back(gps->FieldByName(kColunasGPS[i])->AsVariant());
        valores.push_back(dest);
        valores.push_back(tab);
        valores.push_back(data);
        std::string sets;
        // Each column yields a pair such as "CODIGOIMPOSTO = :pCODIGOIMPOSTO". The key
        // placeholders of the WHERE end in Dest, which keeps them apart from the column
        // placeholders.
        for (std::size_t i = 3; i < std::size(kColunasGPS); ++i)
          sets += (sets.empty() ? "" : ", ") + std::string(kColunasGPS[i]) + " = :p" + kColunasGPS[i];
        Gravar("UPDATE GPS SET " + sets +
                   " WHERE CODIGOEMPRESA = :pCodigoEmpresaDest AND CODIGOTABGPS = :pCodigoTabGpsDest AND DATAINICIAL = "
                   ":pDataInicialDest",
               Variant(valores), "GPS", chave, c, false, no);
      } else {
        // The destination replaces the origin's company code, entry 0 of the column list, and the
        // loop therefore starts at 1. All 30 values then line up with the two lists built by
        // Lista.
        valores.push_back(dest);
        for (std::size_t i = 1; i < std::size(kColunasGPS); ++i) valores.push_back(gps->FieldByName(kColunasGPS[i])->AsVariant());
        Gravar("INSERT INTO GPS (" + Lista("", ", ") + ") VALUES (" + Lista(":p", ", ") + ")", Variant(valores), "GPS",
               chave, c, true, no);
      }
    }
    // Agreement rows; a new row takes the destination's next sequence.
    for (convenios->First(); !convenios->Eof(); convenios->Next()) {
      const Variant tab = convenios->Fields(1)->AsVariant(), data = convenios->Fields(2)->AsVariant();
      const Variant tipo = convenios->Fields(3)->AsVariant();
      const Variant devido = convenios->Fields(4)->AsVariant(), retido = convenios->Fields(5)->AsVariant();
      const std::string chave = "empresa " + IntToStr(dest) + ", tabela " + VarToStr(tab) + ", início " +
                                DateToStr(convenios->Fields(2)->AsDateTime()) + ", convênio " + VarToStr(tipo);
      // An agreement is matched by its TIPOCONV within company, table and date. SEQ is left out
      // because the destination numbers its rows by itself.
      const bool existe = Existe(
          "SELECT 1 FROM GPSCONVENIO WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = :T AND DATAINICIAL = :D AND TIPOCONV = :C",
          VarArrayOf({dest, tab, data, tipo}));
      if (existe && !substitui) continue;
      if (existe) {
        // Only the two percentages are replaced; the destination row keeps its own SEQ.
        Gravar("UPDATE GPSCONVENIO SET PERCDEVIDO = :PD, PERCRETIDO = :PR WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = :T "
               "AND DATAINICIAL = :D AND TIPOCONV = :C",
               VarArrayOf({devido, retido, dest, tab, data, tipo}), "GPSCONVENIO", chave, c, false, no);
      } else {
        auto seq = ExecutarSQL(
            "SELECT MAX(SEQ) FROM GPSCONVENIO WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = :T AND DATAINICIAL = :D",
            VarArrayOf({dest, tab, data}));
        // MAX over no rows gives null, which counts as 0, so the first agreement gets 1; with a
        // highest SEQ of 4 the next is 5. Gravar commits each row before the next query runs, so
        // rows added earlier in this loop are included in the maximum.
        const int proximo = (seq->Eof() || seq->Fields(0)->IsNull() ? 0 : seq->Fields(0)->AsInteger()) + 1;
        Gravar("INSERT INTO GPSCONVENIO (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, SEQ, TIPOCONV, PERCDEVIDO, PERCRETIDO) "
               "VALUES (:E, :T, :D, :S, :C, :PD, :PR)",
               VarArrayOf({dest, tab, data, proximo, tipo, devido, retido}), "GPSCONVENIO", chave, c, true, no);
      }
    }
    MsgTree(4, "Incluídos: " + IntToStr(c.incluidos) + ", alterados: " + IntToStr(c.alterados) +
                   ", recusados: " + IntToStr(c.recusados) + ".", no);
    total.incluidos += c.incluidos;
    total.alterados += c.alterados;
    total.recusados += c.recusados;
  }
  // The kind of the closing message is 0 as soon as a single row was refused in any company,
  // otherwise 3.
  MsgTree(total.recusados ? 0 : 3, "Duplicação concluída: " + IntToStr(total.incluidos) + " incluídos, " +
                                       IntToStr(total.alterados) + " alterados, " + IntToStr(total.recusados) +
                                       " recusados.");
}

// --- normative salaries -----------------------------------------------------------------------

const ParamItemDef TnMoxDPDuplicarSalarioNormativo::Form[] = {
    {.Alias = "pCodigoSind", .Dicionario = "codigosind", .ConsultMultSelect = true, .Requerid = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pDataInicialOrigem", .Caption = "Data Inicial Origem", .Dicionario = "dicdata", .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "pDataInicialDestino", .Caption = "Data Inicial Destino", .Dicionario = "dicdata", .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "pDataEfeitoDestino", .Caption = "Data Efeito Destino", .Dicionario = "dicData", .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "pValorNormativo", .Caption = "Valor do Normativo Básico", .Dicionario = "DICVALOR", .Requerid = true,
     .Tipo = TnTipoValor::Decimal},
};

std::span<const ParamItemDef> TnMoxDPDuplicarSalarioNormativo::FormParams() const { return Form; }

void TnMoxDPDuplicarSalarioNormativo::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                       const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho\\01 Dissídio\\01 Cadastro do Dissídio";
  a.SetCaption("Utilitário de Duplicar Salário Normativo do Sindicato");
  a.MenuIndex = 999;
  a.CriarMenu = false;
  a.SetControlaDireito(false);
}

void TnMoxDPDuplicarSalarioNormativo::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  SetMsgExibir(true);
  SetMsgTreeExibir(true);
  // Each union's copy is a transaction of its own.
  SetNaoCriarTrans(true);
}

void TnMoxDPDuplicarSalarioNormativo::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Duplicar Salário Normativo Sindicato";
}

// Copies the normative rows of the chosen unions from one start date to another, together with
// their detail rows. The new effect date and basic value come from the screen; the remaining
// columns come from the origin rows.
void TnMoxDPDuplicarSalarioNormativo::Executar() {
  TnDMDovodOroza::Executar();
  const std::string sindicatos = Trim(Param("pCodigoSind"));
  // The time part is cut off so that the comparison of the two dates, and the match on
  // DATAINICIAL, work on whole days.
  const TDateTime origem = DateOf(Item("pDataInicialOrigem").GetAsDate());
  const TDateTime destino = DateOf(Item("pDataInicialDestino").GetAsDate());
  const TDateTime efeito = DateOf(Item("pDataEfeitoDestino").GetAsDate());
  const double valor = Item("pValorNormativo").GetAsFloat();
  // The copy keeps the union codes and changes the start date, so with equal dates the new rows
  // would carry the same union and date as their originals.
  if (origem == destino)
    throw EnParam(Item("pDataInicialDestino"), "A data inicial de destino deve ser diferente da de origem.");
  std::string filtro;
  try {
    // Unlike Filtro, this call passes true as the last argument, and the result is appended to the
    // date condition with no AND added here. Changing that flag means changing the concatenation
    // below as well.
    filtro = FilterInterval("CODIGOSIND", sindicatos, tiNumeric, 0, true);
  } catch (const std::exception& e) {
    throw EnParam(Item("pCodigoSind"), e.what());
  }
  // This query drives the loop and the progress display. From each row the loop takes just
  // CODIGOSIND; the copying itself happens inside the database with INSERT ... SELECT.
  auto selecao = ExecutarSQL(
      "SELECT CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, NORMATBASICO, TEMPOSERVICO, IDADE, CARGOFUNCAO, CATEGORIA, "
      "ESCALA, HORAMENSAL, HORAHORISTA FROM SINDNORMATIVO WHERE DATAINICIAL = :D" + filtro + " ORDER BY 2, 1",
      Variant::FromDate(origem));
  if (selecao->IsEmpty()) return;
  GetProgresso().ConfigurarProgressoTotal(*selecao, "Sindicato Normativos");
  MsgTree(4, "Processo Iniciado!");
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const int sind = selecao->FieldByName("CODIGOSIND")->AsInteger();
    try {
      TTransacao t;
      // DATAINICIAL, DATAEFEITO and NORMATBASICO come from the parameters, the rest from the
      // origin row. The casts give the placeholders in the select list an explicit type, and the
      // value is kept to two decimals.
      ExecutarSQLDireto(
          "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO, "
          "TEMPOSERVICO, IDADE, CARGOFUNCAO, CATEGORIA, ESCALA, HORAMENSAL, HORAHORISTA) SELECT S.CODIGOSINDDISSIDIO, "
          "S.CODIGOSIND, CAST(:DESTINO AS DATE), CAST(:EFEITO AS DATE), CAST(:VALOR AS NUMERIC(14,2)), S.TEMPOSERVICO, "
          "S.IDADE, S.CARGOFUNCAO, S.CATEGORIA, S.ESCALA, S.HORAMENSAL, S.HORAHORISTA FROM SINDNORMATIVO S WHERE "
          "S.CODIGOSIND = :SIND AND S.DATAINICIAL = :ORIGEM",
          VarArrayOf({Variant::FromDate(destino), Variant::FromDate(efeito), Variant(valor), sind,
                      Variant::FromDate(origem)}));
      // The detail rows keep their SEQ and their own SALARIONORMAT; the value typed on the screen
      // goes only to NORMATBASICO in the statement above. :SIND appears twice in the text but
      // takes one value, so three values serve it, :DESTINO and :ORIGEM.
      ExecutarSQLDireto(
          "INSERT INTO NORMATIVODET (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, SEQ, SALARIONORMAT, CODIGOCARGO, ANOS, "
          "SINALANOS, MESES, SINALMESES, CODIGOESCALA, CATEGORIA) SELECT N.CODIGOSINDDISSIDIO, CAST(:SIND AS INTEGER), "
          "CAST(:DESTINO AS DATE), N.SEQ, N.SALARIONORMAT, N.CODIGOCARGO, N.ANOS, N.SINALANOS, N.MESES, N.SINALMESES, "
          "N.CODIGOESCALA, N.CATEGORIA FROM NORMATIVODET N WHERE N.CODIGOSIND = :SIND AND N.DATAINICIAL = :ORIGEM",
          VarArrayOf({sind, Variant::FromDate(destino), Variant::FromDate(origem)}));
      // One commit covers both statements: if the detail copy fails, the main rows are not
      // committed either.
      t.Commit();
      MsgTree(3, "Sindicato : " + IntToStr(sind) + " - " + DateToStr(origem) + " > " + DateToStr(destino) +
                     "  Duplicado com sucesso! ");
    } catch (const std::exception& e) {
      // The error is reported for this union and the loop moves on; unions committed earlier stay
      // copied.
      MsgTree(2, std::string("Ocorreu um Erro ao Efetuar a Inclusão, o Registro será Ignorado! ") + e.what());
    }
    // Placed after the try block so that a failed union also moves the progress forward.
    GetProgresso().IncProgressoTotal();
  }
  MsgTree(4, "Processo concluído!");
}

// --- accounting locations ---------------------------------------------------------------------

const ParamItemDef TnMoxDPDuplicarLocalCtb::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa Origem", .Dicionario = "CODIGOEMPRESA", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoLocalCtb", .Dicionario = "CODIGOLOCALCTB", .CtrlType = ntcLinkEdit, .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEmpresaDestino", .Caption = "Empresa Destino", .Dicionario = "CODIGOEMPRESA",
     .ConsultMultSelect = true, .Requerid = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pAlterarDestino", .Caption = "Deseja alterar existentes", .Dicionario = "DICSIMNAO",
     .CtrlType = ntcComboBox, .CtrlNameValues = "Sim=1;Não=0", .Requerid = true, .Value = "0",
     .Tipo = TnTipoValor::Opcao},
};

std::span<const ParamItemDef> TnMoxDPDuplicarLocalCtb::FormParams() const { return Form; }

void TnMoxDPDuplicarLocalCtb::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "10 Configurações\\100 Duplicar";
  a.SetCaption("Duplicar Local Contábil");
  a.MenuIndex = 104;
}

void TnMoxDPDuplicarLocalCtb::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  SetMsgTreeExibir(true);
  // Everything is written at the end in one transaction of the screen's own.
  SetNaoCriarTrans(true);
}

void TnMoxDPDuplicarLocalCtb::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Duplicar Local Contábil";
}

void TnMoxDPDuplicarLocalCtb::btnCancelarClick() {
  // Asks for confirmation and sets the flag that Executar tests. The answer is compared with 0,
  // the position of "Sim" in the button list, so any other answer keeps the duplication running.
  cancelado_ = nMessageDlg("Deseja realmente cancelar a duplicação?", mtConfirmation, {"Sim", "Não"}, 1, 1) == 0;
}

// Works in two phases: it first gathers all copies in memory, company by company, and then writes
// them in a single transaction. Cancelling is possible only in the first phase, so a cancelled run
// leaves the database untouched.
void TnMoxDPDuplicarLocalCtb::Executar() {
  TnDMDovodOroza::Executar();
  // The flag is a member and keeps its value between runs; without this reset, a cancelled run
  // would also stop the next one after its first company.
  cancelado_ = false;
  const int origem = StrToIntDef(Trim(Param("pCodigoEmpresa")), 0);
  const std::string locais = Param("pCodigoLocalCtb");
  const bool alterar = StrToIntDef(Trim(Param("pAlterarDestino")), 0) == 1;
  if (nMessageDlg("Você está prestes a duplicar os Locais contábeis entre as empresas. Lembre-se que não há como "
                  "desfazer as alterações sem um Backup do banco de dados. Deseja realmente continuar?",
                  mtWarning, {"Sim", "Não"}, 1, 1) != 0)
    return;
  // The clock starts after the question is answered, so the time the user takes to confirm is not
  // counted.
  const auto inicio = std::chrono::steady_clock::now();
  const std::string destinos = Filtro(*this, "pCodigoEmpresaDestino", "CODIGOEMPRESA", Param("pCodigoEmpresaDestino"));
  const std::string condDestinos = destinos.empty() ? "" : " AND " + destinos;
  // The origin is excluded even when the selection contains it, so a company is never copied onto
  // itself.
  auto empresas = ExecutarSQL("SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA <> :E" +
                                  condDestinos + " ORDER BY CODIGOEMPRESA",
                              Variant(origem));
  if (empresas->IsEmpty()) {
    MsgTree(0, "Não foram encontradas empresas de destino. Processo cancelado.");
    return;
  }
  // A blank selection of locations sets no condition, which means all locations of the origin
  // company.
  const std::string filtroLocal =
      locais == " " || Trim(locais).empty() ? "" : " AND " + Filtro(*this, "pCodigoLocalCtb", "CODIGOLOCALCTB", locais);
  // SELECT * lets the copy follow the table: the column names used for writing are taken from this
  // dataset, so a column added to LOCALCONTABIL is copied with no change here.
  auto origens = ExecutarSQL("SELECT * FROM LOCALCONTABIL WHERE CODIGOEMPRESA = :E" + filtroLocal +
                                 " ORDER BY CODIGOLOCALCTB",
                             Variant(origem));
  if (origens->IsEmpty()) {
    MsgTree(0, "Não foram encontradas locais contábeis na empresa de origem. Processo cancelado.");
    return;
  }
  // The keys already present in the destinations are loaded once, under the same filters as the
  // copies, instead of one query for each location and company.
  auto existentes = ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOLOCALCTB FROM LOCALCONTABIL WHERE CODIGOEMPRESA <> :E" +
                                    condDestinos + filtroLocal,
                                Variant(origem));
  // FindKey below passes company and then location, so the index has to list the fields in that
  // order.
  existentes->SetIndexFieldNames("CODIGOEMPRESA;CODIGOLOCALCTB");
  // The copies gathered in memory: (is an update, column values).
  std::vector<std::pair<bool, std::vector<Variant>>> copias;
  GetProgresso().ConfigurarProgressoTotal(*empresas);
  for (empresas->First(); !empresas->Eof(); empresas->Next()) {
    const int dest = empresas->Fields(0)->AsInteger();
    int inseridos = 0, alterados = 0;
    const TnNoMsg no =
        MsgTree("Empresa Destino: " + FormatFloat("0000", dest) + " " + empresas->Fields(1)->AsString());
    GetProgresso().ConfigurarProgressoParcial(*origens, "Duplicando Tabela: LocalContabil");
    for (origens->First(); !origens->Eof(); origens->Next()) {
      const bool existe = existentes->FindKey({Variant(dest), origens->FieldByName("CODIGOLOCALCTB")->AsVariant()});
      if (existe && !alterar) continue;
      std::vector<Variant> valores;
      // The whole origin row is taken in field order, with only the company code exchanged for the
      // destination's. The write phase relies on this order to pair values with column names.
      for (int i = 0; i < origens->FieldCount(); ++i)
        valores.push_back(SameText(origens->Fields(i)->FieldName(), "CODIGOEMPRESA") ? Variant(dest)
                                                                                    : origens->Fields(i)->AsVariant());
      copias.emplace_back(existe, std::move(valores));
      // These counters tell how many copies were gathered for this company; the rows themselves
      // are written after the loop.
      ++(existe ? alterados : inseridos);
    }
    GetProgresso().IncProgressoTotal();
    MsgTree(4, "Registros Inseridos na Tabela Local Contábil: " + IntToStr(inseridos), no);
    MsgTree(4, "Registros Alterados na Tabela Local Contábil: " + IntToStr(alterados), no);
    // A click on the progress window's cancel button takes effect here,
    // after a whole destination company.
    if (GetProgresso().Cancelado()) {
      btnCancelarClick();
      // If the user decides to go on, the progress window's request is cleared; otherwise it would
      // still be seen after the next company and the question would come up again.
      if (!cancelado_) TnFraProgresso::LimparCancelamentoGeral();
    }
    if (cancelado_) break;
  }
  if (cancelado_) {
    MsgTree(1, "Operação cancelada!");
  } else {
    GetProgresso().SetTexto("Gravando registros, aguarde.");
  }
  // With nothing gathered, for instance when all locations exist and changing them was not chosen,
  // no transaction is opened.
  if (!cancelado_ && !copias.empty()) {
    std::vector<std::string> colunas;
    for (int i = 0; i < origens->FieldCount(); ++i) colunas.push_back(origens->Fields(i)->FieldName());
    // Builds the three SQL fragments in one pass. For columns CODIGOEMPRESA, CODIGOLOCALCTB and a
    // third one X, nomes lists all three, params is ":CODIGOEMPRESA, :CODIGOLOCALCTB, :X" and sets
    // is just "X = :X", because an update must not alter the key.
    std::string nomes, params, sets;
    for (const auto& c : colunas) {
      nomes += (nomes.empty() ? "" : ", ") + c;
      params += (params.empty() ? ":" : ", :") + c;
      if (!SameText(c, "CODIGOEMPRESA") && !SameText(c, "CODIGOLOCALCTB"))
        sets += (sets.empty() ? "" : ", ") + c + " = :" + c;
    }
    try {
      TTransacao t;
      for (auto& [atualizar, valores] : copias) {
        if (!atualizar) {
          ExecutarSQLDireto("INSERT INTO LOCALCONTABIL (" + nomes + ") VALUES (" + params + ")", Variant(valores));
          continue;
        }
        // A table made up of the two key columns alone would leave SET empty and the statement
        // invalid, so there is nothing to update.
        if (sets.empty()) continue;
        std::vector<Variant> v;
        Variant empresa, local;
        // The gathered values are in table order, while the UPDATE needs the non-key values first
        // and the two keys last. The loop sets the keys aside and appends them afterwards for :K_E
        // and :K_L.
        for (std::size_t i = 0; i < colunas.size(); ++i) {
          if (SameText(colunas[i], "CODIGOEMPRESA")) empresa = valores[i];
          else if (SameText(colunas[i], "CODIGOLOCALCTB")) local = valores[i];
          else v.push_back(valores[i]);
        }
        v.push_back(empresa);
        v.push_back(local);
        ExecutarSQLDireto("UPDATE LOCALCONTABIL SET " + sets + " WHERE CODIGOEMPRESA = :K_E AND CODIGOLOCALCTB = :K_L",
                          Variant(v));
      }
      // A single commit for all companies: one failing row means that none of the copies is
      // stored.
      t.Commit();
    } catch (const std::exception& e) {
      // Raised again with an explanation in front, so the run ends here and the closing message is
      // not shown.
      throw Exception(std::string("Copia cancelada! Não foi possível copiar as tabelas Locais contábeis no banco de "
                                  "dados (Tabela: LOCALCONTABIL).\r\n") +
                      e.what());
    }
  }
  MsgTree(5, "Operação concluída! Tempo decorrido: " + TempoDecorrido(inicio));
}

// --- accounting-table configuration ------------------------------------------------------------

const ParamItemDef TnmoxDPTabCtbLocalCtbDupl::Form[] = {
    {.Alias = "pTipo", .Caption = "Tipo", .CtrlType = ntcComboBox, .CtrlNameValues = "Empresa=1;Local Contábil=2",
     .Hint = "Tipo Duplicação", .Requerid = true, .Value = "1", .Tipo = TnTipoValor::Opcao},
    {.Alias = "CodigoEmpresa", .Caption = "Empresa Origem", .Dicionario = "CODIGOEMPRESA", .Hint = "Código da Empresa",
     .Requerid = true, .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoLocalCtbOrig", .Caption = "Local Contábil de Origem", .Dicionario = "CODIGOLOCALCTB",
     .Hint = "Código do Local Contábil", .Tipo = TnTipoValor::Inteiro, .ExprRequired = "DIFERENTE( PTIPO, 1)",
     .ExprEnabled = "DIFERENTE( PTIPO, 1)"},
    {.Alias = "CodigoLocalCtbDest", .Caption = "Local Contábil de Destino", .Dicionario = "CODIGOLOCALCTB",
     .Consult = "nMoxDCLocalContabilDuplLocalCtb", .ConsultFields = "CodigoLocalCtb", .Hint = "Código do Local Contábil",
     .Tipo = TnTipoValor::Inteiro, .ExprRequired = "DIFERENTE( PTIPO, 1)", .ExprEnabled = "DIFERENTE( PTIPO, 1)"},
    {.Alias = "CodigoLocalCtbDuplEmp", .Caption = "Local Contábil Empresa", .Dicionario = "CODIGOLOCALCTB",
     .Consult = "nMoxDCLocalContabilDuplLocalCtb", .ConsultFields = "CodigoLocalCtb", .ConsultMultSelect = true,
     .Hint = "Código do Local Contábil para duplicar entre as empresas", .Tipo = TnTipoValor::Intervalo,
     .ExprRequired = "DIFERENTE( PTIPO, 2)", .ExprEnabled = "DIFERENTE( PTIPO, 2)"},
    {.Alias = "pCodigoEmpresaDestino", .Caption = "Empresa Destino", .Dicionario = "CODIGOEMPRESA",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo, .ExprRequired = "DIFERENTE( PTIPO, 2)",
     .ExprEnabled = "DIFERENTE( PTIPO, 2)"},
    {.Alias = "pCodigoGrupoTabelaOrigem", .Caption = "Grupo Tabela Contábil Origem",
     .Dicionario = "CODIGOGRUPOTABELACONTABIL", .Requerid = true, .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoGrupoTabelaDestino", .Caption = "Grupo Tabela Contábil Destino",
     .Dicionario = "CODIGOGRUPOTABELACONTABIL", .Requerid = true, .Tipo = TnTipoValor::Inteiro},
};

std::span<const ParamItemDef> TnmoxDPTabCtbLocalCtbDupl::FormParams() const { return Form; }

void TnmoxDPTabCtbLocalCtbDupl::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "10 Configurações\\99 Contas Contábeis\\020 Locais Contábeis";
  a.SetCaption("Duplicação das Configurações Contábeis");
  a.MenuIndex = 30;
}

void TnmoxDPTabCtbLocalCtbDupl::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // Each destination's deletion and copies are one transaction of the screen's own.
  SetNaoCriarTrans(true);
}

void TnmoxDPTabCtbLocalCtbDupl::DepoisConfigurar(TnFrmVisual& form) {
  SetMsgExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Duplicação das Configurações Contábeis";
  // Suggests the active company only when the field is still blank, so a value already there is
  // kept. The conversion drops leading zeros: "0012" is entered as "12".
  const std::string ativa = Trim(PegarValorExternalVar("gCodigoEmpresa"));
  if (!ativa.empty() && Trim(Item("CodigoEmpresa").GetAsString()).empty())
    Item("CodigoEmpresa").SetAsString(IntToStr(StrToIntDef(ativa, 0)));
  // The cloud edition looks the origin location up by its own code.
  if (EhCloud()) Item("CodigoLocalCtbOrig").ConsultFields = "CodigoLocalCtb";
}

// Switches the fields when the type changes. Type 1 copies between companies and needs destination
// companies and a selection of locations; type 2 copies within one company and needs one origin
// and one destination location. This repeats in code the rule that Form states with ExprEnabled
// and ExprRequired, so the two must be changed together.
void TnmoxDPTabCtbLocalCtbDupl::npqDovodOrozaParamChange(TnpqParamItem& item) {
  if (!SameText(item.Alias, "pTipo")) return;
  // A blank type counts as 1, the same default that ValidarDado uses.
  const bool empresa = StrToIntDef(Trim(item.GetAsString()), 1) == 1;
  for (const char* a : {"CodigoLocalCtbOrig", "CodigoLocalCtbDest"}) {
    EdEnabledField(a, !empresa);
    EdRequiredField(a, !empresa);
  }
  for (const char* a : {"pCodigoEmpresaDestino", "CodigoLocalCtbDuplEmp"}) {
    EdEnabledField(a, empresa);
    EdRequiredField(a, empresa);
  }
  Item("CodigoEmpresa").Caption = empresa ? "Empresa Origem" : "Empresa";
}

// Turns the parameters into the members that Executar works with and asks all questions before
// anything is written. Abort leaves the method when the user declines or the origin has nothing to
// copy.
void TnmoxDPTabCtbLocalCtbDupl::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  FTipo = StrToIntDef(Trim(Param("pTipo")), 1);
  FCodigoEmpresa = StrToIntDef(Trim(Param("CodigoEmpresa")), 0);
  FCodigoGrupoTabelaContabilOrigem = StrToIntDef(Trim(Param("pCodigoGrupoTabelaOrigem")), 0);
  FCodigoGrupoTabelaContabilDestino = StrToIntDef(Trim(Param("pCodigoGrupoTabelaDestino")), 0);
  // Cleared on each run, so that a permission to delete given earlier does not carry over to other
  // destinations.
  substituirDestino_ = false;
  if (FTipo == 2) {
    FCodigoLocalCtbOrig = StrToIntDef(Trim(Param("CodigoLocalCtbOrig")), 0);
    FCodigoLocalCtbDest = StrToIntDef(Trim(Param("CodigoLocalCtbDest")), 0);
    // Any row found means that the destination location already has a configuration in the
    // destination group. The values go in as company, group, location, whereas the deletion in
    // Executar takes company, location, group.
    if (!ExecutarSQL("TabCtbLocalCtb02",
                     VarArrayOf({FCodigoEmpresa, FCodigoGrupoTabelaContabilDestino, FCodigoLocalCtbDest}))
             ->IsEmpty()) {
      if (nMessageDlg("Tabela Contábil, Código Local Contábil e Grupo Tabela Contábil de destino já existe!\r\nDeseja "
                      "excluir os registros atuais de destino e continuar a duplicação",
                      mtWarning, {"Sim", "Não"}, 1, 1) != 0)
        Abort();
      substituirDestino_ = true;
    }
    return;
  }
  FCodigoLocalCtbDuplEmp = Param("CodigoLocalCtbDuplEmp");
  // Holds a finished SQL condition on the alias E, not a list of codes. Executar reuses it for
  // another table by exchanging the alias.
  FFiltroLocal = Filtro(*this, "CodigoLocalCtbDuplEmp", "E.CODIGOLOCALCTB", FCodigoLocalCtbDuplEmp);
  const std::string local = FFiltroLocal.empty() ? "" : " AND " + FFiltroLocal;
  // Counts configuration rows under the alias E, which is why the conditions passed in must use
  // that alias too.
  auto contar = [](const std::string& cond, const Variant& v) {
    return ExecutarSQL("SELECT COUNT(*) FROM TABCTBLOCALCTB E WHERE " + cond, v)->Fields(0)->AsInteger();
  };
  // Checked before the destination question, so the user is not asked to clear the destinations
  // when the origin group has nothing to offer.
  if (contar("E.CODIGOEMPRESA = :E" + local + " AND E.CODIGOGRUPOTABELACONTABIL = :G",
             VarArrayOf({FCodigoEmpresa, FCodigoGrupoTabelaContabilOrigem})) == 0) {
    Msg(0, "Empresa origem não possuí tabelas contábeis no local contábil selecionado.");
    Abort();
  }
  // From here on the member contains an SQL condition, or nothing when no company was selected; in
  // that case all companies other than the origin are meant.
  FCodigoEmpresaDestino = Filtro(*this, "pCodigoEmpresaDestino", "E.CODIGOEMPRESA", Param("pCodigoEmpresaDestino"));
  const std::string destinos = FCodigoEmpresaDestino.empty() ? "" : " AND " + FCodigoEmpresaDestino;
  if (contar("E.CODIGOEMPRESA <> :E" + local + " AND E.CODIGOGRUPOTABELACONTABIL = :G" + destinos,
             VarArrayOf({FCodigoEmpresa, FCodigoGrupoTabelaContabilDestino})) > 0) {
    if (nMessageDlg("Empresas destino possuem tabelas contábeis cadastrada. Deseja limpar destino e continuar "
                    "processamento?",
                    mtConfirmation, {"Sim", "Não"}, 1, 1) != 0) {
      Msg(1, "Processamento cancelado pelo usuário.");
      Abort();
    }
    // The destination rows are deleted with each destination's copy.
    substituirDestino_ = true;
  }
}

// Type 2 replaces one location in a single transaction; type 1 goes through the destination
// companies, each with its own. Errors are reported as messages and are not passed on to the
// caller.
void TnmoxDPTabCtbLocalCtbDupl::Executar() {
  TnDMDovodOroza::Executar();
  const auto inicio = std::chrono::steady_clock::now();
  try {
    if (FTipo == 2) {
      // The destination location's deletion and its copy are one unit.
      TTransacao t;
      // Runs without testing substituirDestino_: ValidarDado lets type 2 through only if it found
      // no destination rows or the user agreed to lose them.
      ExecutarSQLDireto("TabCtbLocalCtbDel1",
                        VarArrayOf({FCodigoEmpresa, FCodigoLocalCtbDest, FCodigoGrupoTabelaContabilDestino}));
      // The destination location and group are put into the statement's text by Format, while the
      // origin's company, location and group are bound as values in the next call.
      const std::string ins = Format(PegarSQL("TabCtbLocalCtbIns1"),
                                     {Variant(FCodigoLocalCtbDest), Variant(FCodigoGrupoTabelaContabilDestino)});
      ExecutarSQLDireto(ins, VarArrayOf({FCodigoEmpresa, FCodigoLocalCtbOrig, FCodigoGrupoTabelaContabilOrigem}));
      t.Commit();
    } else {
      const std::string destinos = FCodigoEmpresaDestino.empty() ? "" : " AND " + FCodigoEmpresaDestino;
      auto empresas = ExecutarSQL("SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA FROM EMPRESA E WHERE E.CODIGOEMPRESA <> :O" +
                                      destinos + " ORDER BY E.CODIGOEMPRESA",
                                  Variant(FCodigoEmpresa));
      // The stored condition was built for the alias E, but this query names its table LC, so
      // "E.CODIGOLOCALCTB" has to become "LC.CODIGOLOCALCTB".
      const std::string filtroLocais = FFiltroLocal.empty() ? "" : " AND " + StringReplace(FFiltroLocal, "E.", "LC.");
      // The list of locations comes from the origin company and is rewound for each destination.
      // The same location code is used on both sides.
      auto locais = ExecutarSQL("SELECT LC.CODIGOLOCALCTB FROM LOCALCONTABIL LC WHERE LC.CODIGOEMPRESA = :O" +
                                    filtroLocais + " ORDER BY LC.CODIGOLOCALCTB",
                                Variant(FCodigoEmpresa));
      if (empresas->IsEmpty()) {
        Msg(0, "Não foram encontradas empresas de destino. Processo cancelado.");
        return;
      }
      for (empresas->First(); !empresas->Eof(); empresas->Next()) {
        const int dest = empresas->Fields(0)->AsInteger();
        // Each destination company is one unit: its rows are deleted and
        // copied together, or not at all.
        try {
          TTransacao t;
          // The messages are held back until the commit has succeeded; if the transaction fails,
          // the user sees only the error itself.
          std::vector<std::string> faltantes;
          for (locais->First(); !locais->Eof(); locais->Next()) {
            const int local = locais->Fields(0)->AsInteger();
            // Deletes only after the user's agreement in ValidarDado, and before the insert, so
            // that the old rows do not meet the new ones.
            if (substituirDestino_)
              ExecutarSQLDireto("TabCtbLocalCtbDel1", VarArrayOf({dest, local, FCodigoGrupoTabelaContabilDestino}));
            // The EXISTS test inserts rows only where the destination company owns the location.
            // Five values serve eight placeholders, because :D and :L are repeated; the order is
            // that of first appearance: D, L, GD, O, GO. The group changes from origin to
            // destination, while CODIGOTABCTB and the accounts are kept.
            const std::int64_t n = ExecutarSQLDireto(
                "INSERT INTO TABCTBLOCALCTB (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, "
                "CONTADEB, RATEIOGERENCIALDEB, CONTACRED, RATEIOGERENCIALCRE, CODIGOHIST) SELECT CAST(:D AS SMALLINT), "
                "CAST(:L AS SMALLINT), CAST(:GD AS SMALLINT), T.CODIGOTABCTB, T.CONTADEB, T.RATEIOGERENCIALDEB, "
                "T.CONTACRED, T.RATEIOGERENCIALCRE, T.CODIGOHIST FROM TABCTBLOCALCTB T WHERE T.CODIGOEMPRESA = :O AND "
                "T.CODIGOLOCALCTB = :L AND T.CODIGOGRUPOTABELACONTABIL = :GO AND EXISTS (SELECT 1 FROM LOCALCONTABIL X "
                "WHERE X.CODIGOEMPRESA = :D AND X.CODIGOLOCALCTB = :L)",
                VarArrayOf({dest, local, FCodigoGrupoTabelaContabilDestino, FCodigoEmpresa,
                            FCodigoGrupoTabelaContabilOrigem}));
            // A location that received no rows is noted and does not stop the others, which are
            // still copied and committed.
            if (n == 0)
              faltantes.push_back("Erro na inserção das tabelas contábeis da empresa (" + IntToStr(dest) +
                                  "), verifique se a empresa de destino possuí o local contábil (" + IntToStr(local) +
                                  ") cadastrado.");
          }
          t.Commit();
          for (const auto& m : faltantes) Msg(0, m);
        } catch (const std::exception& e) {
          // The failure ends only this company's copy; the loop continues, and companies already
          // committed keep their new rows.
          Msg(0, std::string("Ocorreu o erro ") + e.what());
        }
      }
    }
    Msg(5, "Processo realizado com sucesso!");
  } catch (const std::exception& e) {
    Msg(0, std::string("Ocorreu o erro ") + e.what());
  }
  // Also shown after an error caught above, since that handler does not raise it again.
  Msg(5, "Tempo de processamento:" + TempoDecorrido(inicio));
}

PL_REGISTER_CLASS(TnMoxDPDuplicarTabelaGPS);
PL_REGISTER_CLASS(TnMoxDPDuplicarSalarioNormativo);
PL_REGISTER_CLASS(TnMoxDPDuplicarLocalCtb);
PL_REGISTER_CLASS(TnmoxDPTabCtbLocalCtbDupl);

}  // namespace recordsdesk
