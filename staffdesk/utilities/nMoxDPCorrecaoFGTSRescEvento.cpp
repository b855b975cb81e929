/*
 * Moves termination FGTS events to the structure that matches whether the termination issues the
 * guide, in five calculation and termination tables. Executar first reads the affected rows of all
 * five tables into memory, along with the event that represents each structure. For every
 * termination in the chosen competences it asks EstruturaFGTSRescisaoCorreta for the target,
 * rebuilds the rows under the new events, merges those that now coincide, then deletes the old
 * rows and saves the new ones. One transaction covers the five tables of a termination, so a
 * failure undoes that termination and the run goes on to the next.
 */
#include "staffdesk/utilities/nMoxDPCorrecaoFGTSRescEvento.h"

#include <map>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/GravarCDS.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

// Must hold the same structures as the map in EstruturaFGTSRescisaoCorreta, keys and targets
// alike. It limits both the rows loaded and the events available as targets, so a structure
// missing here would never be corrected or reached.
const char* const kEstruturasFGTS =
    "'98.01.01','98.01.02','98.01.03','98.01.04','98.01.17','98.01.05','98.01.06','98.01.10','98.01.11','98.01.12',"
    "'98.01.13','98.01.14','98.01.15'";

// One of the five tables rewritten per termination.
struct TReescrita {
  const char* Nome;     // as the notices show it
  const char* Tabela;
  bool PorPeriodo;      // keyed by calculation period (else by complementary number)
  // Whether SEQ is part of the key. Without it the sequence is taken as 0, so rows of the same new
  // event always merge.
  bool TemSeq;
  // Columns added together when two rows merge; the others come from the later row.
  std::vector<std::string> Somadas;
  // Key columns handed to GravarCDS when the rebuilt rows are saved.
  const char* Chaves;
};

// The position in this array also indexes fontes and copias, so the three must stay parallel.
const TReescrita kReescritas[] = {
    {"CalculoEvento", "CALCULOEVENTO", true, false, {"BASEEVENTO", "VALOREVENTO"},
     "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;CODIGOEVENTO"},
    {"CalculoRateio", "CALCULORATEIO", true, true, {"BASEEVENTO", "VALOREVENTO"},
     "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;CODIGOEVENTO;SEQ"},
    {"RescisaoEvento", "RESCISAOEVENTO", false, false, {"BASEEVENTO", "VALOREVENTO"},
     "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO"},
    {"RescisaoMovim", "RESCISAOMOVIM", false, true, {"VALOREVENTO"},
     "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO;SEQ"},
    {"RescisaoRateio", "RESCISAORATEIO", false, true, {"BASEEVENTO", "VALOREVENTO"},
     "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO;SEQ"},
};

// A source row: every column of the table, its event, sequence and structure.
struct TLinhaFonte {
  // In the order of TFonte::Colunas: value i belongs to column i.
  std::vector<pl::Variant> Valores;
  int Evento = 0, Seq = 0;
  std::string Estrut;
};

using TChaveFonte = std::tuple<int, int, int>;  // company, period or contract, contract or complementary

struct TFonte {
  std::vector<std::string> Colunas;  // upper case, the table's columns
  // Rows grouped by the key a termination looks them up with. The order inside the key depends on
  // PorPeriodo, and loading and lookup must build it the same way.
  std::map<TChaveFonte, std::vector<TLinhaFonte>> Linhas;
};

// Nulls count as 0 when rows merge, so two null amounts become 0 and not null.
double Num(const pl::Variant& v) { return v.IsClear() ? 0.0 : v.AsFloat(); }

}  // namespace

// Returns the structure an event should move to, or an empty string when it should stay. The first
// of each pair applies when the guide is issued, the second when it is not: 98.01.04 becomes
// 98.01.11 with the guide, and 98.01.11 becomes 98.01.05 without it. No target has a further
// target under the same flag, so applying it twice changes nothing more.
std::string EstruturaFGTSRescisaoCorreta(const std::string& e, bool emite) {
  static const std::map<std::string, std::pair<const char*, const char*>> mapa = {
      {"98.01.01", {"98.01.10", ""}}, {"98.01.02", {"", "98.01.01"}}, {"98.01.03", {"98.01.12", ""}},
      {"98.01.04", {"98.01.11", ""}}, {"98.01.05", {"98.01.11", ""}}, {"98.01.06", {"98.01.14", ""}},
      {"98.01.17", {"98.01.11", ""}}, {"98.01.10", {"", "98.01.01"}}, {"98.01.11", {"", "98.01.05"}},
      {"98.01.12", {"", "98.01.03"}}, {"98.01.13", {"", "98.01.04"}}, {"98.01.14", {"", "98.01.06"}},
      {"98.01.15", {"", "98.01.04"}},
  };
  auto it = mapa.find(e);
  if (it == mapa.end()) return {};
  return emite ? it->second.first : it->second.second;
}

// Both competences are required; the companies may be left blank or be several.
const pl::ParamItemDef TnMoxDPCorrecaoFGTSRescEvento::Form[] = {
    {.Alias = "pCompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pCompetFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true},
};

void TnMoxDPCorrecaoFGTSRescEvento::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoFGTSRescEvento::FormParams() const { return Form; }

// Executar manages its own transactions, one per termination, and reports each change in the
// message tree.
void TnMoxDPCorrecaoFGTSRescEvento::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
}

void TnMoxDPCorrecaoFGTSRescEvento::Executar() {
  pl::TnDMDovodOroza::Executar();
  const std::string empresas = pl::Trim(Param("pCodigoEmpresa"));
  const pl::TDateTime competIni = pl::StartOfTheMonth(Item("pCompetInicial").GetAsDate());
  // The range is widened to whole months: March to May runs from the first day of March to the end
  // of May.
  const pl::TDateTime competFim = pl::EndOfTheMonth(Item("pCompetFinal").GetAsDate());
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) throw pl::Exception("Nenhuma conexão com o banco de dados está aberta");

  pl::TnFraProgresso& prog = GetProgresso();
  prog.MostrarMultiplo();
  prog.ConfigurarProgressoTotal(6, "Processando Rescisões");
  prog.ConfigurarProgressoParcial(5, "Abrindo Cursores");

  // The FGTS rows of the five tables, read once.
  std::vector<TFonte> fontes(std::size(kReescritas));
  // Reads by company and structure only, without a date condition, so memory use grows with the
  // full history of the chosen companies. In exchange, no termination needs a query of its own to
  // find its rows.
  for (std::size_t t = 0; t < std::size(kReescritas); ++t) {
    const TReescrita& r = kReescritas[t];
    auto ds = pl::ExecutarSQL(std::string("SELECT X.*, E.CODIGOESTRUT AS ESTRUTFGTS FROM ") + r.Tabela +
                              " X JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO WHERE E.CODIGOESTRUT IN (" +
                              kEstruturasFGTS + ")" + pl::FilterInterval("X.CODIGOEMPRESA", empresas));
    TFonte& f = fontes[t];
    // The last field is ESTRUTFGTS, added by the join. It is left out because the tables have no
    // such column to be saved back to.
    const int n = ds->FieldCount() - 1;
    for (int i = 0; i < n; ++i) f.Colunas.push_back(pl::UpperCase(ds->Fields(i)->FieldName()));
    const pl::TField* fEmp = ds->FieldByName("CODIGOEMPRESA");
    const pl::TField* fContr = ds->FieldByName("CODIGOFUNCCONTR");
    const pl::TField* fMeio = ds->FieldByName(r.PorPeriodo ? "CODIGOPERCALCULO" : "COMPLEMENTAR");
    const pl::TField* fEv = ds->FieldByName("CODIGOEVENTO");
    const pl::TField* fSeq = r.TemSeq ? ds->FieldByName("SEQ") : nullptr;
    const pl::TField* fEst = ds->FieldByName("ESTRUTFGTS");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TLinhaFonte l;
      for (int i = 0; i < n; ++i) l.Valores.push_back(ds->Fields(i)->AsVariant());
      l.Evento = fEv->AsInteger();
      l.Seq = fSeq ? fSeq->AsInteger() : 0;
      l.Estrut = pl::Trim(fEst->AsString());
      const TChaveFonte k = r.PorPeriodo ? TChaveFonte{fEmp->AsInteger(), fMeio->AsInteger(), fContr->AsInteger()}
                                         : TChaveFonte{fEmp->AsInteger(), fContr->AsInteger(), fMeio->AsInteger()};
      f.Linhas[k].push_back(std::move(l));
    }
    prog.IncProgressoParcial();
  }
  // The event of each structure: procedure code 82 first, else the lowest.
  std::map<std::string, int> eventoDaEstrutura, com82;
  {
    auto ev = pl::ExecutarSQL(std::string("SELECT CODIGOEVENTO, CODIGOESTRUT, CODIGOPROCED FROM EVENTO WHERE "
                                          "CODIGOESTRUT IN (") +
                              kEstruturasFGTS + ") ORDER BY CODIGOESTRUT, CODIGOPROCED, CODIGOEVENTO");
    for (ev->First(); !ev->Eof(); ev->Next()) {
      const std::string s = pl::Trim(ev->FieldByName("CODIGOESTRUT")->AsString());
      const int codigo = ev->FieldByName("CODIGOEVENTO")->AsInteger();
      const bool p82 = !ev->FieldByName("CODIGOPROCED")->IsNull() && ev->FieldByName("CODIGOPROCED")->AsInteger() == 82;
      // try_emplace keeps the first event met, and the query orders by procedure before event.
      // Without an 82, event 300 of procedure 5 therefore wins over event 120 of procedure 10.
      eventoDaEstrutura.try_emplace(s, codigo);
      if (p82) com82.try_emplace(s, codigo);
    }
    for (const auto& [s, codigo] : com82) eventoDaEstrutura[s] = codigo;
  }
  struct TPeriodo {
    int Empresa, Codigo;
    pl::TDateTime Ini, Fim;
  };
  std::vector<TPeriodo> periodos;
  {
    auto p = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA FROM PERIODOCALCULO WHERE "
        "COMPET BETWEEN :pCompetInicial AND :pCompetFinal AND CODIGOTIPOCALC = 1" +
            pl::FilterInterval("CODIGOEMPRESA", empresas) + " ORDER BY 1, 2",
        pl::VarArrayOf({pl::Variant::FromDate(competIni), pl::Variant::FromDate(competFim)}));
    for (p->First(); !p->Eof(); p->Next())
      periodos.push_back({p->FieldByName("CODIGOEMPRESA")->AsInteger(), p->FieldByName("CODIGOPERCALCULO")->AsInteger(),
                          p->FieldByName("DATAINICIALFOLHA")->AsDateTime(),
                          p->FieldByName("DATAFINALFOLHA")->AsDateTime()});
  }
  // The empty copies of the five tables the rewritten rows go through.
  std::vector<std::unique_ptr<pl::TnClientDataSet>> copias;
  // A condition that is never true brings the columns without rows, giving datasets ready to be
  // filled.
  for (const TReescrita& r : kReescritas)
    copias.push_back(pl::ExecutarSQL(std::string("Select * from ") + r.Tabela + " where 1=0"));

  // Type 1 terminations are placed in a period by termination date, the others by payment date.
  // Types 4 and 5 are treated as not issuing the guide, whatever their cause says.
  const std::string sqlRescisao =
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.DATARESC, R.DATAPGTORESC, CASE WHEN R.TIPORESCISAO "
      "IN (4, 5) THEN '0' ELSE C.EMITEGRFC END AS EMITEGRFC, R.TIPORESCISAO FROM RESCISAO R JOIN CAUSADEMISSAO C ON "
      "C.CODIGOCAUSA = R.CODIGOCAUSA WHERE R.CODIGOEMPRESA = :pCodigoEmpresa AND ((R.TIPORESCISAO = 1 AND R.DATARESC "
      "BETWEEN :pDataInicial AND :pDataFinal) OR (R.TIPORESCISAO <> 1 AND R.DATAPGTORESC BETWEEN :pDataInicial AND "
      ":pDataFinal)) ORDER BY 1, 2, 3";
  std::unique_ptr<pl::TnClientDataSet> curResc;
  prog.ConfigurarProgressoTotal(static_cast<long long>(periodos.size()), "Processando Competências");
  try {
    for (const TPeriodo& per : periodos) {
      const pl::Variant v =
          pl::VarArrayOf({per.Empresa, pl::Variant::FromDate(per.Ini), pl::Variant::FromDate(per.Fim)});
      // Opened for the first period, then refreshed with the next period's company and dates.
      if (!curResc)
        curResc = pl::ExecutarSQL(sqlRescisao, v);
      else
        pl::RefreshSQL(*curResc, v);
      prog.ConfigurarProgressoParcial(curResc->RecordCount(), "Processando Rescisões ");
      for (curResc->First(); !curResc->Eof(); curResc->Next()) {
        const int empresa = curResc->FieldByName("CODIGOEMPRESA")->AsInteger();
        const int contrato = curResc->FieldByName("CODIGOFUNCCONTR")->AsInteger();
        const int compl_ = curResc->FieldByName("COMPLEMENTAR")->AsInteger();
        const int tipo = curResc->FieldByName("TIPORESCISAO")->AsInteger();
        const bool emite = pl::Trim(curResc->FieldByName("EMITEGRFC")->AsString()) == "1";
        // Zero means the notice has not been created yet.
        pl::TnNoMsg msgPai = 0, msgFilho = 0;
        std::string tabelaProcesso;
        // Creates the termination's notice and the table's notice only at the first change, so
        // terminations with nothing to correct leave no trace in the tree.
        auto aviso = [&](int antigo, int seq, const std::string& estrAntiga, int novo, const std::string& estrNova) {
          if (!msgPai)
            msgPai = MsgTree(pl::ntMsgConfirmacao, "Emp: " + std::to_string(empresa) + ", Funcionário: " +
                                                       std::to_string(contrato) + ", Per. Cálculo: " +
                                                       std::to_string(per.Codigo) + (tipo != 1 ? " - Complementar" : ""));
          if (!msgFilho) msgFilho = MsgTree(pl::ntMsgSQL, tabelaProcesso, msgPai);
          MsgTree(pl::ntMsgInformacao,
                  "Evento: " + std::to_string(antigo) + " - (" + estrAntiga + ")" +
                      (seq > 0 ? ", Seq: " + std::to_string(seq) : std::string()) + ", alterado para " +
                      std::to_string(novo) + " - (" + estrNova + ")",
                  msgFilho);
        };
        prog.IncProgressoParcial();
        con->StartTransaction(1, true, false);
        try {
          for (std::size_t t = 0; t < std::size(kReescritas); ++t) {
            const TReescrita& r = kReescritas[t];
            tabelaProcesso = r.Nome;
            // Makes the next change open a new branch under the table now being processed, beneath
            // the same termination.
            msgFilho = 0;
            const TFonte& f = fontes[t];
            const TChaveFonte k =
                r.PorPeriodo ? TChaveFonte{empresa, per.Codigo, contrato} : TChaveFonte{empresa, contrato, compl_};
            auto it = f.Linhas.find(k);
            if (it == f.Linhas.end()) continue;
            // Rewritten rows by (new event, sequence).
            std::map<std::pair<int, int>, std::vector<pl::Variant>> novas;
            // Positions of the summed columns in this table, looked up by name because the rows
            // are plain lists of values.
            std::vector<std::size_t> somadas;
            std::size_t iEvento = 0;
            for (std::size_t i = 0; i < f.Colunas.size(); ++i) {
              if (f.Colunas[i] == "CODIGOEVENTO") iEvento = i;
              for (const std::string& s : r.Somadas)
                if (f.Colunas[i] == s) somadas.push_back(i);
            }
            bool mudou = false;
            std::string eventos;
            for (const TLinhaFonte& l : it->second) {
              const std::string alvo = EstruturaFGTSRescisaoCorreta(l.Estrut, emite);
              int novo = l.Evento;
              // If no event carries the target structure, the row keeps its event and does not
              // count as a change.
              if (!alvo.empty())
                if (auto e = eventoDaEstrutura.find(alvo); e != eventoDaEstrutura.end()) {
                  aviso(l.Evento, r.TemSeq ? l.Seq : 0, l.Estrut, e->second, alvo);
                  mudou = true;
                  novo = e->second;
                }
              // Lists the old events of every row, changed or not, because all of them are
              // inserted again below; one left out of the DELETE would still be stored when its
              // copy is saved.
              eventos += (eventos.empty() ? "" : ",") + std::to_string(l.Evento);
              // Rows that end with the same event and sequence share one entry. With the guide
              // issued, 98.01.04 worth 100 and 98.01.05 worth 50 both move to 98.01.11 and become
              // one row of 150.
              auto [pos, nova] = novas.try_emplace({novo, l.Seq});
              std::vector<pl::Variant>& linha = pos->second;
              if (nova) {
                linha = l.Valores;
                linha[iEvento] = pl::Variant(novo);
                continue;
              }
              // The sums are taken before the line is overwritten, since the assignment that
              // follows replaces the earlier row's amounts.
              std::vector<double> soma;
              for (std::size_t i : somadas) soma.push_back(Num(linha[i]) + Num(l.Valores[i]));
              linha = l.Valores;
              linha[iEvento] = pl::Variant(novo);
              for (std::size_t j = 0; j < somadas.size(); ++j) linha[somadas[j]] = pl::Variant(soma[j]);
            }
            // With no event changed, the table is left untouched for this termination.
            if (!mudou) continue;
            std::string del = std::string("DELETE FROM ") + r.Tabela + " WHERE CODIGOEMPRESA = " +
                              pl::InteiroParaSQL(empresa) +
                              (r.PorPeriodo ? " AND CODIGOPERCALCULO = " + pl::InteiroParaSQL(per.Codigo) +
                                                  " AND CODIGOFUNCCONTR = " + pl::InteiroParaSQL(contrato)
                                            : " AND CODIGOFUNCCONTR = " + pl::InteiroParaSQL(contrato) +
                                                  " AND COMPLEMENTAR = " + pl::InteiroParaSQL(compl_)) +
                              " AND CODIGOEVENTO IN (" + eventos + ") ";
            // Has to come before GravarCDS: a rebuilt row may carry the same key as one still
            // stored.
            pl::ExecutarSQLDireto(del);
            pl::TnClientDataSet& cds = *copias[t];
            // The copy is reused by all terminations; rows left from the previous one would be
            // saved again.
            cds.EmptyDataSet();
            // The rows rewritten carry the time they were rewritten.
            const pl::Variant agora = pl::Variant::FromDate(pl::Now());
            for (const auto& [chave, linha] : novas) {
              cds.Append();
              for (std::size_t i = 0; i < f.Colunas.size(); ++i)
                cds.FieldByName(f.Colunas[i])->SetValue(f.Colunas[i] == "DATAHORALCTO" ? agora : linha[i]);
              cds.Post();
            }
            pl::GravarCDS(cds, r.Tabela, r.Chaves, false, true, false, false, true);
          }
          // Reached only after all five tables have been handled, so they change together.
          con->Commit(1);
        } catch (const std::exception& e) {
          con->RollBack(1);
          MsgTree(pl::ntMsgErro, tabelaProcesso + " não foi possível corrigir. " + e.what(), msgPai);
          // The failure may come before any notice was made, in which case there is no parent to
          // mark.
          if (msgPai) SetarIconErro(msgPai);
        }
      }
      prog.IncProgressoTotal();
    }
  } catch (...) {
    // Reached by errors outside a termination's own handler, such as a failed query for the
    // period; the panel is hidden and the error passed on.
    prog.Esconder();
    throw;
  }
  prog.Esconder();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoFGTSRescEvento);
