// The report "Eventos do eSocial": the batches sent within a date window and
// the chosen companies' transactions of that window with their statuses,
// receipts and protocols, return occurrences, rectifications (shown against
// the first transaction of their chains), totals per event and the four
// event families, each copied into a report table.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Dicionario.h"
#include "staffdesk/esocial/nMoxConstSqlRelatorioeSocialTransacao.h"

namespace staffdesk {

namespace {

using TSql = TnMoxConstSqlRelatorioeSocialTransacao;

struct TCampo {
  const char* Nome;
  pl::TFieldType Tipo;
  int Tamanho = 0;
};

const TCampo kTransacao[] = {{"CODIGOEMPRESA", pl::ftInteger},
                             {"CODIGOESOCIALTRANSACAO", pl::ftLargeint},
                             {"OPERACAO", pl::ftInteger},
                             {"EVENTO", pl::ftString, 20},
                             {"STATUS", pl::ftInteger},
                             {"DATAENVIO", pl::ftDate},
                             {"CODIGOESOCIALTRANSACAOLOTE", pl::ftLargeint},
                             {"RECIBO", pl::ftString, 40},
                             {"PROTOCOLO", pl::ftString, 40},
                             {"TIPOENVIO", pl::ftInteger},
                             {"DATAHORALCTO", pl::ftDate},
                             {"CODIGOESOCIALTRANSACAORETIF", pl::ftLargeint}};

enum TTabela { tLote, tEvento, tOcorrencia, tRetificacao, tTotalizador, tTabela, tNaoPeriodicos, tPerCompet, tPerPessoa };

struct TDefTabela {
  const char* Nome;
  std::string (*Sql)();
  bool ComTransacao;  // the transaction columns first
  std::vector<TCampo> Campos;
};

const TDefTabela& Definicao(int t) {
  static const TDefTabela kDefs[] = {
      {"cdsLoteEvento",
       &TSql::GetSqlLote,
       false,
       {{"CODIGOEMPRESA", pl::ftInteger},
        {"CODIGOESOCIALTRANSACAO", pl::ftLargeint},
        {"ESCRITURACAO", pl::ftInteger},
        {"OPERACAO", pl::ftInteger},
        {"DATAENVIO", pl::ftDate},
        {"STATUS", pl::ftInteger},
        {"EVENTO", pl::ftString, 20},
        {"RECIBO", pl::ftString, 40},
        {"PROTOCOLO", pl::ftString, 40},
        {"TIPOENVIO", pl::ftInteger},
        {"CODIGORESPOSTAESOCIAL", pl::ftString, 36}}},
      {"cdsEvento", &TSql::GetSqlEvento, true, {}},
      {"cdsOcorrencia",
       &TSql::GetSqlOcorrencia,
       false,
       {{"CODIGOEMPRESA", pl::ftInteger},
        {"CODIGOESOCIALTRANSACAO", pl::ftLargeint},
        {"CODIGOOCORRENCIA", pl::ftInteger},
        {"SEQ", pl::ftInteger},
        {"TIPO", pl::ftInteger},
        {"DESCRICAO", pl::ftString, 1000},
        {"LOCALIZACAO", pl::ftString, 250}}},
      {"cdsRetificacao", &TSql::GetSqlRetificacao, true, {}},
      {"cdsTotalizadorPorEvento",
       &TSql::GetSqlTotalizadorPorEvento,
       false,
       {{"CODIGOEMPRESA", pl::ftInteger}, {"EVENTO", pl::ftString, 20}, {"TOTAL", pl::ftInteger}}},
      {"cdsEventosTabela", &TSql::GetSqlEventosTabela, true, {}},
      {"cdsEventosNaoPeriodicos",
       &TSql::GetSqlEventosNaoPeriodicos,
       true,
       {{"CODIGOFUNCCONTR", pl::ftInteger}, {"MATRICULAESOCIAL", pl::ftString, 20}, {"NOMEFUNC", pl::ftString, 100}}},
      {"cdsEventosPerCompet", &TSql::GetSqlEventosPerCompet, true, {{"COMPET", pl::ftDate}}},
      {"cdsEventosPerPessoa",
       &TSql::GetSqlEventosPerPessoa,
       true,
       {{"CODIGOFUNCPESSOA", pl::ftInteger},
        {"CPFFUNC", pl::ftString, 20},
        {"COMPET", pl::ftDate},
        {"NOMEFUNC", pl::ftString, 100}}},
  };
  return kDefs[t];
}
constexpr int kTabelas = 9;

// The text with the conditions in its "%s".
std::string ComCondicoes(std::string sql, const std::string& condicoes) {
  const auto p = sql.find("%s");
  if (p != std::string::npos) sql.replace(p, 2, condicoes);
  return sql;
}


// The panel's layout choices: page break (0 none, 1 company), grouping (3
// event, 2 batch, 4 status, 5 event kind) and order (1 event, 2 transaction,
// 3 name, 4 employee code).
struct TnOpcoesSaidaeSocial {
  int QuebraPagina = 0;
  int Agrupamento = 3;
  int Ordenacao = 1;
};

// Event kind: 1 table, 2 non-periodic, 3 periodic (0 otherwise).
int TipoEvento(const std::string& evento) {
  static const std::set<std::string> tabela = {"S-1000", "S-1005", "S-1010", "S-1020", "S-1030", "S-1035",
                                               "S-1040", "S-1050", "S-1060", "S-1070", "S-1080", "S-3000"};
  if (tabela.count(evento)) return 1;
  if (evento.rfind("S-2", 0) == 0) return 2;
  if (evento.rfind("S-12", 0) == 0 || evento.rfind("S-13", 0) == 0) return 3;
  return 0;
}

// A report table as it is printed: its rows in the order of the layout
// choices, with the page-break and group values written as columns.
std::unique_ptr<pl::TnClientDataSet> CopiaParaSaida(pl::TnClientDataSet& ds, const TnOpcoesSaidaeSocial& o,
                                                    bool lote) {
  auto r = std::make_unique<pl::TnClientDataSet>(ds.Name());
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const pl::TField* f = ds.Fields(i);
    r->AddField(f->FieldName(), f->DataType(), f->Size());
  }
  r->AddField("TIPOEVENTO", pl::ftInteger);
  r->AddField("QUEBRAPAGINA", pl::ftInteger);
  r->AddField("AGRUPAMENTO", pl::ftString, 40);
  r->CreateDataSet();
  const char* grupo = o.Agrupamento == 2 ? (lote ? "CODIGOESOCIALTRANSACAO" : "CODIGOESOCIALTRANSACAOLOTE")
                      : o.Agrupamento == 4 ? "STATUS"
                      : o.Agrupamento == 5 ? "TIPOEVENTO"
                                           : "EVENTO";
  const pl::TField* evento = ds.FindField("EVENTO");
  // The fields are looked up once, not per row.
  pl::TField* tipoEvento = r->FieldByName("TIPOEVENTO");
  pl::TField* quebra = r->FieldByName("QUEBRAPAGINA");
  pl::TField* agrupamento = r->FieldByName("AGRUPAMENTO");
  const pl::TField* empresa = o.QuebraPagina == 1 ? ds.FieldByName("CODIGOEMPRESA") : nullptr;
  const pl::TField* g = r->FindField(grupo);
  const int campos = ds.FieldCount();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    r->Append();
    for (int i = 0; i < campos; ++i)
      if (!ds.Fields(i)->IsNull()) r->Fields(i)->SetValue(ds.Fields(i)->AsVariant());
    if (evento) tipoEvento->SetAsInteger(TipoEvento(pl::Trim(evento->AsString())));
    if (empresa) quebra->SetValue(empresa->AsVariant());
    if (g && !g->IsNull()) agrupamento->SetAsString(g->AsString());
    r->Post();
  }
  std::vector<std::string> indice;
  auto usar = [&](const char* campo) {
    if (r->FindField(campo) && std::find(indice.begin(), indice.end(), campo) == indice.end()) indice.push_back(campo);
  };
  if (o.QuebraPagina == 1) usar("CODIGOEMPRESA");
  usar(grupo);
  switch (o.Ordenacao) {
    case 2: usar("CODIGOESOCIALTRANSACAO"); break;
    case 3: usar("NOMEFUNC"); break;
    case 4: usar("CODIGOFUNCCONTR"); usar("CODIGOFUNCPESSOA"); break;
    default: usar("EVENTO"); break;
  }
  for (const char* c : {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "SEQ", "EVENTO"}) usar(c);
  std::string nomes;
  for (const auto& c : indice) nomes += (nomes.empty() ? "" : ";") + c;
  r->SetIndexFieldNames(nomes);
  r->First();
  return r;
}

}  // namespace

class TnMoxDPRelatorioeSocialTransacao : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "100 eSocial\\Eventos do eSocial";
    a.SetCaption("Eventos do eSocial");
    a.SetControlaDireito(false);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    FVisualDinamico = true;
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Eventos do eSocial";
    SetMsgTreeExibir(false);
  }
  void DataModuleDestroy() override {
    TnDMDovodOroza::DataModuleDestroy();
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    try {
      Carregar();
    } catch (const std::exception& e) {
      throw pl::Exception(std::string("Erro ao carregar processo Interno:") + e.what());
    }
    std::vector<std::pair<std::string, const pl::TnClientDataSet*>> saida;
    std::vector<std::unique_ptr<pl::TnClientDataSet>> copias;
    const bool totalizar = pl::Trim(Param("pTotalizarEvento")) != "0";
    const TnOpcoesSaidaeSocial opcoes{pl::StrToIntDef(Param("pQuebraPagina"), 0),
                                      pl::StrToIntDef(Param("pAgrupamento"), 3),
                                      pl::StrToIntDef(Param("pOrdenacao"), 1)};
    for (int t = 0; t < kTabelas; ++t) {
      if (t == tTotalizador && !totalizar) continue;
      copias.push_back(CopiaParaSaida(*FTabelas[t], opcoes, t == tLote));
      saida.emplace_back(Definicao(t).Nome, copias.back().get());
    }
    // Substituto: the printed layout, outside this module — the report tables go to the report sink as
    // datasets.
    ExecutarRelatorio("TnMoxDPRelatorioeSocialTransacao", saida);
  }

  pl::TnClientDataSet* Tabela(int t) { return FTabelas[t].get(); }

 private:
  void Carregar() {
    const bool sintetico = pl::Trim(Param("pTipoRelatorio")) == "1";
    for (int t = 0; t < kTabelas; ++t) {
      if (!FTabelas[t]) FTabelas[t] = CriarTabela(Definicao(t));
      pl::Dicionario(*FTabelas[t]);
      FTabelas[t]->EmptyDataSet();
    }
    std::string condicoes;
    const std::string empresas = pl::Trim(Param("pCodigoEmpresa"));
    const std::string filtroEmpresa = pl::FilterInterval("EST.CODIGOEMPRESA", empresas, pl::tiNumeric);
    condicoes += filtroEmpresa;
    condicoes += FiltroEventos(pl::Trim(Param("pEventos")));
    condicoes += pl::FilterInterval("EST.STATUS", pl::Trim(Param("pStatus")), pl::tiNumeric);
    condicoes += pl::FilterInterval("EST.OPERACAO", pl::Trim(Param("pOperacao")), pl::tiNumeric);
    condicoes += pl::FilterInterval("ESTR.CODIGO", pl::Trim(Param("pCodigoOcorrencia")), pl::tiNumeric);
    const std::string semRetificacoes = sintetico ? "" : " AND EST.OPERACAO <> 4";
    const pl::Variant valores = pl::VarArrayOf(
        {pl::Variant::FromDate(pl::DateOf(Item("pDataInicial").GetAsDate())),
         pl::Variant::FromDate(pl::DateOf(Item("pDataFinal").GetAsDate()))});
    auto consultar = [&](int t, const std::string& extra) {
      std::string sql = ComCondicoes(Definicao(t).Sql(), extra);
      // The occurrences' join only serves a filter on them.
      if (extra.find("ESTR.") == std::string::npos) sql = TSql::SemJuncaoOcorrencias(std::move(sql));
      return pl::ExecutarSQL(sql, valores);
    };
    // The batches are narrowed by the companies only: another company's
    // batches, receipts and protocols are not this report's.
    Copiar(*consultar(tLote, pl::FilterInterval("ESTL.CODIGOEMPRESA", empresas, pl::tiNumeric)), *FTabelas[tLote]);
    // The window's transactions are read once, rectifications included: the
    // list, the rectifications, the table events and the totals per event
    // are their rows split by operation and event.
    std::set<std::string> eventos;
    std::map<std::pair<int, long long>, int> linhaDe;  // the list's row of each transaction
    auto ds = consultar(tEvento, condicoes);
    {
      TCopia evento(*ds, *FTabelas[tEvento]);
      TCopia retificacao(*ds, *FTabelas[tRetificacao]);
      TCopia tabela(*ds, *FTabelas[tTabela]);
      const std::set<std::string> deTabela(TSql::EventosTabela().begin(), TSql::EventosTabela().end());
      const pl::TField* operacao = ds->FieldByName("OPERACAO");
      const pl::TField* codigoEvento = ds->FieldByName("EVENTO");
      const pl::TField* empresa = ds->FieldByName("CODIGOEMPRESA");
      const pl::TField* codigo = ds->FieldByName("CODIGOESOCIALTRANSACAO");
      std::map<std::pair<int, std::string>, int> totais;  // transactions per company and event
      for (ds->First(); !ds->Eof(); ds->Next()) {
        if (operacao->AsInteger() == 4 && !sintetico) {
          retificacao.Linha();
          continue;
        }
        evento.Linha();
        linhaDe.emplace(std::make_pair(empresa->AsInteger(), codigo->AsLargeInt()), ds->RecNo());
        std::string e = codigoEvento->AsString();
        if (deTabela.count(e)) tabela.Linha();
        ++totais[{empresa->AsInteger(), e}];
        eventos.insert(std::move(e));
      }
      if (!sintetico) ResolverCadeias();
      pl::TnClientDataSet& t = *FTabelas[tTotalizador];
      for (const auto& [chave, total] : totais) {
        t.Append();
        t.FieldByName("CODIGOEMPRESA")->SetAsInteger(chave.first);
        t.FieldByName("EVENTO")->SetAsString(chave.second);
        t.FieldByName("TOTAL")->SetAsInteger(total);
        t.Post();
      }
    }
    // Without a filter on them, the occurrences are those of the listed
    // transactions: read by the key range of each company's codes when that
    // range is about the list's size, by the window's join otherwise.
    if (condicoes.find("ESTR.") != std::string::npos || !OcorrenciasPorFaixa(linhaDe))
      Copiar(*consultar(tOcorrencia, condicoes + semRetificacoes), *FTabelas[tOcorrencia]);
    // A family without a transaction of its events in the list has no rows:
    // its query (and its joins) is not run.
    const std::pair<int, const std::vector<std::string>*> familias[] = {
        {tNaoPeriodicos, &TSql::EventosNaoPeriodicos()},
        {tPerCompet, &TSql::EventosPerCompet()},
        {tPerPessoa, &TSql::EventosPerPessoa()}};
    for (const auto& [t, lista] : familias)
      if (std::any_of(lista->begin(), lista->end(), [&](const std::string& e) { return eventos.count(e) > 0; }))
        CopiarFamilia(*consultar(t, condicoes + semRetificacoes), *ds, linhaDe, *FTabelas[t]);
  }

  // The listed transactions' occurrences, one key-range read per company;
  // false (nothing read) when a company's codes spread over a range more
  // than a few times their number.
  bool OcorrenciasPorFaixa(const std::map<std::pair<int, long long>, int>& linhaDe) {
    struct TFaixa {
      long long Primeira, Ultima, Transacoes;
    };
    std::map<int, TFaixa> faixas;
    for (const auto& [chave, linha] : linhaDe) {
      auto [it, nova] = faixas.try_emplace(chave.first, TFaixa{chave.second, chave.second, 0});
      it->second.Primeira = std::min(it->second.Primeira, chave.second);
      it->second.Ultima = std::max(it->second.Ultima, chave.second);
      ++it->second.Transacoes;
    }
    for (const auto& [empresa, f] : faixas)
      if (f.Ultima - f.Primeira >= 4 * f.Transacoes + 1000) return false;
    TCopia copia;
    for (const auto& [empresa, f] : faixas) {
      auto ds = pl::ExecutarSQL(TSql::GetSqlOcorrenciasDaFaixa(), pl::VarArrayOf({empresa, f.Primeira, f.Ultima}));
      copia.De(*ds, *FTabelas[tOcorrencia]);
      const pl::TField* codigo = ds->FieldByName("CODIGOESOCIALTRANSACAO");
      for (ds->First(); !ds->Eof(); ds->Next())
        if (linhaDe.count({empresa, codigo->AsLargeInt()})) copia.Linha();
    }
    return true;
  }

  // A family's rows in their order: its own columns as read, the
  // transaction's from its row of the list. A transaction the list did not
  // read (written between the two reads) is left out, as in the list.
  static void CopiarFamilia(pl::TnClientDataSet& familia, pl::TnClientDataSet& lista,
                            const std::map<std::pair<int, long long>, int>& linhaDe, pl::TnClientDataSet& destino) {
    TCopia transacao(lista, destino);
    TCopia proprias(familia, destino);
    const pl::TField* empresa = familia.FieldByName("CODIGOEMPRESA");
    const pl::TField* codigo = familia.FieldByName("CODIGOESOCIALTRANSACAO");
    for (familia.First(); !familia.Eof(); familia.Next()) {
      const auto it = linhaDe.find({empresa->AsInteger(), codigo->AsLargeInt()});
      if (it == linhaDe.end()) continue;
      lista.SetRecNo(it->second);
      destino.Append();
      transacao.Campos();
      proprias.Campos();
      destino.Post();
    }
  }

  // The ticked event codes ("S-1200;S-1210"): a code reads as a range in the
  // interval filter, so the list is checked against the panel's options and
  // written as an IN list.
  std::string FiltroEventos(const std::string& lista) {
    if (lista.empty()) return {};
    std::set<std::string> validos;
    for (const auto& o : Item("pEventos").Opcoes()) validos.insert(o.Valor);
    std::string in;
    for (const std::string& parte : pl::StrToStrArray(lista, ";")) {
      const std::string codigo = pl::Trim(parte);
      if (codigo.empty()) continue;
      if (!validos.count(codigo)) throw pl::Exception("Evento inválido: " + codigo);
      in += (in.empty() ? "" : ", ") + pl::ValorParaSQL(pl::Variant(codigo));
    }
    return in.empty() ? std::string() : " AND EST.EVENTO IN (" + in + ")";
  }

  static std::unique_ptr<pl::TnClientDataSet> CriarTabela(const TDefTabela& d) {
    auto ds = std::make_unique<pl::TnClientDataSet>(d.Nome);
    if (d.ComTransacao)
      for (const TCampo& c : kTransacao) ds->AddField(c.Nome, c.Tipo, c.Tamanho);
    for (const TCampo& c : d.Campos) ds->AddField(c.Nome, c.Tipo, c.Tamanho);
    ds->CreateDataSet();
    ds->SetIndexFieldNames("CODIGOEMPRESA");
    return ds;
  }

  // Rows of a result appended to a report table, each field taking the
  // column of its name (the pairs found once).
  class TCopia {
   public:
    TCopia() = default;
    TCopia(pl::TnClientDataSet& origem, pl::TnClientDataSet& destino) { De(origem, destino); }
    void De(pl::TnClientDataSet& origem, pl::TnClientDataSet& destino) {
      destino_ = &destino;
      pares_.clear();
      for (int i = 0; i < destino.FieldCount(); ++i)
        if (pl::TField* o = origem.FindField(destino.Fields(i)->FieldName()))
          pares_.emplace_back(destino.Fields(i), o);
    }
    // The current row of the result, as a new row.
    void Linha() {
      destino_->Append();
      Campos();
      destino_->Post();
    }
    // The current row's values into the row being written.
    void Campos() {
      for (auto& [d, o] : pares_) {
        if (o->IsNull()) continue;
        if (d->DataType() == pl::ftDate) d->SetAsDateTime(pl::DateOf(o->AsDateTime()));
        else d->SetValue(o->AsVariant());
      }
    }

   private:
    pl::TnClientDataSet* destino_ = nullptr;
    std::vector<std::pair<pl::TField*, pl::TField*>> pares_;
  };

  // Each row in result order.
  static void Copiar(pl::TnClientDataSet& origem, pl::TnClientDataSet& destino) {
    TCopia copia(origem, destino);
    for (origem.First(); !origem.Eof(); origem.Next()) copia.Linha();
  }

  // A rectification of a rectification shows the first transaction its
  // chain rectified: the first code not among the rectifications.
  void ResolverCadeias() {
    // The chains as read, before any row below is changed.
    std::map<std::pair<int, long long>, long long> retificado;
    pl::TnClientDataSet& t = *FTabelas[tRetificacao];
    for (t.First(); !t.Eof(); t.Next())
      retificado[{t.FieldByName("CODIGOEMPRESA")->AsInteger(), t.FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt()}] =
          t.FieldByName("CODIGOESOCIALTRANSACAORETIF")->IsNull()
              ? -1
              : t.FieldByName("CODIGOESOCIALTRANSACAORETIF")->AsLargeInt();
    for (t.First(); !t.Eof(); t.Next()) {
      if (t.FieldByName("OPERACAO")->AsInteger() != 4 || t.FieldByName("CODIGOESOCIALTRANSACAORETIF")->IsNull())
        continue;
      const int empresa = t.FieldByName("CODIGOEMPRESA")->AsInteger();
      long long codigo = t.FieldByName("CODIGOESOCIALTRANSACAORETIF")->AsLargeInt();
      std::set<long long> vistos;  // a chain that loops back stops where it closes
      for (auto it = retificado.find({empresa, codigo}); it != retificado.end() && it->second >= 0;
           it = retificado.find({empresa, codigo})) {
        if (!vistos.insert(codigo).second) break;
        codigo = it->second;
      }
      t.Edit();
      t.FieldByName("CODIGOESOCIALTRANSACAORETIF")->SetAsLargeInt(codigo);
      t.Post();
    }
  }

  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> FTabelas[kTabelas];
};

const pl::ParamItemDef TnMoxDPRelatorioeSocialTransacao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDataInicial", .Caption = "Data Inicial Envio", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Data Final Envio", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pEventos", .Caption = "Eventos", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues =
         "S-1000=S-1000;S-1005=S-1005;S-1010=S-1010;S-1020=S-1020;S-1030=S-1030;S-1035=S-1035;S-1040=S-1040;"
         "S-1050=S-1050;S-1060=S-1060;S-1070=S-1070;S-1080=S-1080;S-1200=S-1200;S-1202=S-1202;S-1207=S-1207;"
         "S-1210=S-1210;S-1250=S-1250;S-1260=S-1260;S-1270=S-1270;S-1280=S-1280;S-1298=S-1298;S-1299=S-1299;"
         "S-1300=S-1300;S-2100=S-2100;S-2190=S-2190;S-2200=S-2200;S-2205=S-2205;S-2206=S-2206;S-2210=S-2210;"
         "S-2220=S-2220;S-2230=S-2230;S-2240=S-2240;S-2241=S-2241;S-2250=S-2250;S-2298=S-2298;S-2299=S-2299;"
         "S-2300=S-2300;S-2306=S-2306;S-2399=S-2399;S-2400=S-2400;S-3000=S-3000;S-4000=S-4000;S-5001=S-5001;"
         "S-5002=S-5002;S-5011=S-5011;S-5012=S-5012"},
    {.Alias = "pStatus", .Caption = "Status", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Agendada=0;Sob-Demanda=1;Reagendada=2;Rejeitada=3;Validada=4;Substituida=5;Pendente de "
                       "Cadastros=6;Em Lote=7;Processado=8;Excluida=9;Rejeitada por Duplicidade=10;Rejeitada com "
                       "Intervenção=11;Agendadas- Falha Comunicação=12;Excluída Não Processada=13;Erro Desconhecido "
                       "Servidor=14;Processado com Advertência=15"},
    {.Alias = "pOperacao", .Caption = "Operação Evento", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Inclusão=1;Alteração=2;Exclusão=3;Retificação=4;Iniciais=5"},
    {.Alias = "pCodigoOcorrencia", .Caption = "Código Ocorrência", .Dicionario = "CODIGOMSGSISTEMAESOCIAL",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pQuebraPagina", .Caption = "Quebra Página", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Nenhum=0;Empresa=1", .Requerid = true, .Value = "0"},
    {.Alias = "pAgrupamento", .Caption = "Agrupamento", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Evento=3;Lote=2;Status=4;Tipo Evento=5;", .Requerid = true, .Value = "3"},
    {.Alias = "pTipoRelatorio", .Caption = "Tipo Relatório", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Analítico=0;Sintético=1", .Requerid = true, .Value = "0"},
    {.Alias = "pTotalizarEvento", .Caption = "Totalizar Eventos", .Dicionario = "DICSIMNAO", .CtrlType = pl::ntcComboBox,
     .Requerid = true, .Value = "1"},
    {.Alias = "pOrdenacao", .Caption = "Ordenação", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Evento=1;Código Transação=2;Nome=3;Código Funcionário=4", .Requerid = true, .Value = "1"},
};
std::span<const pl::ParamItemDef> TnMoxDPRelatorioeSocialTransacao::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPRelatorioeSocialTransacao);
