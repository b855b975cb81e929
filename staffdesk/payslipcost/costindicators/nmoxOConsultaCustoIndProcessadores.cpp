// The processors of the cost statement's chain: the layout detail rows per
// employee (level 7), the analytic and synthetic layout lines (6 and 5), the
// totals from the cost centre up to the company (4 to 0), and the regrouping
// of a result to the levels chosen.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/payslipcost/costindicators/nmoxConsultaCustoIndTipos.h"
#include "staffdesk/payslipcost/costindicators/nmoxOConsultaCustoIndFolha.h"

namespace {

using pl::TnClientDataSet;
using pl::Variant;

// The order matters: a unit of a level is named by the first n of these columns, so 3 means
// company, establishment and organogram. ChaveLocal and TnPorNivel both index into it.
const char* const kLocal[] = {"CodigoEmpresa", "CodigoEstab", "ClassifOrgan", "CodigoLocalCTB", "CodigoCentroCusto"};

Variant Campo(TnClientDataSet& ds, const char* c) { return ds.FieldByName(c)->Value(); }
// A missing value equals only another missing value. Present values are compared as text, so the
// number 7 and the text "7" count as equal.
bool Igual(const Variant& a, const Variant& b) {
  if (a.IsNull() || a.IsEmpty() || b.IsNull() || b.IsEmpty())
    return (a.IsNull() || a.IsEmpty()) && (b.IsNull() || b.IsEmpty());
  return a.AsString() == b.AsString();
}

// A key's values as one text (null and empty alike), equal when Igual holds
// for each value.
std::string TextoChave(const std::vector<Variant>& k) {
  std::string t;
  for (const Variant& v : k) {
    t += v.IsNull() || v.IsEmpty() ? std::string("\x01") : v.AsString();
    // The mark after each value keeps neighbours from running together: without it the keys (1,
    // 23) and (12, 3) would both read 123.
    t += '\x1f';
  }
  return t;
}

// A key's values as one text, null and empty told apart (rows whose keys
// differ in any way stay apart).
std::string TextoExato(const std::vector<Variant>& k) {
  std::string t;
  for (const Variant& v : k) {
    // Three different lead marks. A present value whose text happens to be empty still gives
    // "\x03" and so is not confused with a null or an empty one.
    t += v.IsNull() ? std::string("\x01") : v.IsEmpty() ? std::string("\x02") : "\x03" + v.AsString();
    t += '\x1f';
  }
  return t;
}

// The run's company: the current row of the loader's company dataset.
Variant EmpresaDaRodada() {
  // Depends on where the cursor of the company dataset stands, so nothing in a run may move it.
  // Without a dataset, or with an empty one, the company is null.
  TnClientDataSet* e = nMoxConsultaCustoIndFolha().FcdsEmpresa.get();
  return e && !e->IsEmpty() ? Campo(*e, "CODIGOEMPRESA") : Variant::Null();
}

// The shared movement dataset of the run (company-only key), created when missing.
TnClientDataSet& Compartilhado(std::shared_ptr<TnListaDataSetSaldo>& lista, const TnParametroConfig& p) {
  if (!lista) lista = std::make_shared<TnListaDataSetSaldo>();
  TnChave k;
  k.Limpar();
  k.CodigoEmpresa = EmpresaDaRodada();
  // A reference to the slot in the list, so the dataset made on the next line is stored there. As
  // the key holds the company alone, the processors of one run all reach the same dataset and each
  // finds the rows of those before it.
  auto& ds = (*lista)[k.GetHashCodeChave()];
  if (!ds) ds = nMoxConsultaCustoIndicadoresFactory()->DataSetSaldo(p)->CriarDataSet();
  return *ds;
}

// Pairs each month of the period with the name of its value field. The position in this vector is
// the month's index wherever values are kept in plain vectors, so these have to be built from the
// same parameters.
std::vector<std::pair<pl::TDateTime, std::string>> Meses(const TnParametroConfig& p) {
  std::vector<std::pair<pl::TDateTime, std::string>> m;
  for (pl::TDateTime d : TnMoxOConsultaMovimentoDataSetSaldo::Meses(p.CompetInicial, p.CompetFinal))
    m.emplace_back(d, TnMoxOFuncoesConsultaCustoInd::GetFieldNamePeriodo("Valor", d));
  return m;
}

// Needs the dataset in edit or append state; the caller posts afterwards.
void Somar(TnClientDataSet& ds, const std::string& campo, double v) {
  pl::TField* f = ds.FieldByName(campo);
  f->SetAsFloat(f->AsFloat() + v);
}

// Edit the row of the 11-field key, or append one.
void Localizar(TnClientDataSet& s, const std::vector<Variant>& chave) {
  // Searches through the dataset's current index, so the values must come in that index's field
  // order. In both outcomes the row is left open, and the caller has to fill it and call Post.
  if (s.FindKey(chave)) {
    s.Edit();
    return;
  }
  s.Append();
  static const char* const kCampos[] = {"CodigoEmpresa", "CodigoEstab", "ClassifOrgan", "CodigoLocalCTB",
                                        "CodigoCentroCusto", "ClassifNivel", "CodigoCFGLayoutCustoInd",
                                        "CodigoFuncContr", "Nivel", "Titulo", "Tipo"};
  // A shorter key sets only its leading fields. Ten values leave Tipo untouched, which is how the
  // layout totals are keyed, and seven stop at CodigoCFGLayoutCustoInd.
  for (size_t i = 0; i < chave.size(); ++i) s.FieldByName(kCampos[i])->SetValue(chave[i]);
}

std::vector<Variant> ChaveLocal(TnClientDataSet& r, size_t n = 5) {
  std::vector<Variant> k;
  for (size_t i = 0; i < n; ++i) k.push_back(Campo(r, kLocal[i]));
  return k;
}

// The derived class passes itself as Self so that shared_from_this yields a pointer to the full
// type, which then converts to the interface. Objects must already be owned by a shared_ptr when
// the two setters are called, otherwise shared_from_this throws; CriarProcessadorCustoInd creates
// them with make_shared.
template <class Self, class I>
class TnBase : public I, public std::enable_shared_from_this<Self> {
 public:
  // Keeps a copy of the parameters. It has to be called before Executar, which takes the months
  // from them.
  std::shared_ptr<I> Inicializar(const TnParametroConfig& p) override {
    FParam = p;
    return this->shared_from_this();
  }
  std::shared_ptr<I> AtualizaProgresso(TAtualizaProgresso a) override {
    FAtualizaProgresso = std::move(a);
    return this->shared_from_this();
  }

 protected:
  // Reporting progress is optional: without a callback the call does nothing.
  void Progresso(const std::string& t) const {
    if (FAtualizaProgresso) FAtualizaProgresso(t);
  }
  TnParametroConfig FParam;
  TAtualizaProgresso FAtualizaProgresso;
};

// Keeps a dataset's index field names and puts them back.
struct TIndiceGuardado {
  // The old index is read before the new one is set, and the destructor restores it on early
  // returns and exceptions too. The dataset must outlive the guard, since only a reference is
  // held.
  TnClientDataSet& ds;
  std::string antes;
  TIndiceGuardado(TnClientDataSet& d, const std::string& novo) : ds(d), antes(d.GetIndexFieldNames()) {
    ds.SetIndexFieldNames(novo);
  }
  ~TIndiceGuardado() { ds.SetIndexFieldNames(antes); }
};

// --- layout details (level 7) ------------------------------------------------

class TnmoxOConsultaCustoIndMovimentoLayoutDet
    : public TnBase<TnmoxOConsultaCustoIndMovimentoLayoutDet, IGerarSaldoCustoInd> {
 public:
  // Goes through the detail lines one by one: finds the layout line, chooses the source by TIPO,
  // then for each month walks the source rows of the line's group and lets Escrever add each to
  // the employee's level 7 row. The rows are either gathered in memory and written by Gravar, or
  // posted directly when the dataset already had content.
  std::shared_ptr<TnListaDataSetSaldo>& Executar(std::shared_ptr<TnListaDataSetSaldo>& lista) override {
    TnmoxOConsultaCustoIndFolha& l = nMoxConsultaCustoIndFolha();
    Progresso("Processando Custo e Indicadores Folha por Layout...");
    const Variant empresa = EmpresaDaRodada();
    const auto meses = Meses(FParam);
    TnClientDataSet& det = *l.FCdsLayoutDet;
    TnClientDataSet& linhas = *l.FCdsLayout;
    // The employees' names, read once.
    FNomes.clear();
    // The name is looked up by company and contract. An employee may be listed under several
    // units; emplace keeps the first name met and ignores the repeats.
    TnClientDataSet& func = *l.FcdsFuncionario;
    for (func.First(); !func.Eof(); func.Next())
      FNomes.emplace(std::make_pair(func.FieldByName("CODIGOEMPRESA")->AsInteger(),
                                    func.FieldByName("CODIGOFUNCCONTR")->AsInteger()),
                     func.FieldByName("NOMEFUNC")->AsString());
    // On a new dataset the rows are gathered first and written at the end
    // without the index, which is built once (appending into the 11-field
    // index moves its keys on every row).
    TnClientDataSet& s0 = Compartilhado(lista, FParam);
    // One guard per source, alive until the method ends. Leaving the method, also by an exception,
    // gives each source back its former index.
    std::map<TnClientDataSet*, std::unique_ptr<TIndiceGuardado>> indices;
    // The provisions' paid INSS is looked up in their query order, on cursors
    // of their own (the walks change the provisions' index).
    FBuscaFerias = pl::CloneCDS(*l.FcdsprovisaoFerias);
    FBusca13 = pl::CloneCDS(*l.FcdsprovisaoDecTer);
    // Decided once, before anything is written. Rows already present could share a key with new
    // ones, and only the indexed search in Localizar can merge into them.
    FJuntar = s0.IsEmpty();
    FJuntos.clear();
    FOrdem.clear();
    FNumMeses = meses.size();
    // The numbers are tied to record positions under this run's index and mean nothing in another
    // run, so a reused processor has to start from empty tables.
    FTextosFonte.clear();
    FIdsFonte.clear();
    FIdsLinha.clear();
    for (det.First(); !det.Eof(); det.Next()) {
      TnClientDataSet& s = Compartilhado(lista, FParam);
      // Also positions the layout dataset: the group read below and the fields read in Preparar
      // come from the row found here. A detail line without its layout line is passed over.
      if (!linhas.FindKey({Campo(det, "CODIGOCFGLAYOUTCUSTOIND")})) continue;
      const int tipo = det.FieldByName("TIPO")->AsInteger();
      TnClientDataSet* fonte = nullptr;
      const char* texto = nullptr;
      // Kinds 1 and 9 read events, 7 social security, 6 the thirteenth salary provision and 3 to 5
      // the vacation provision. With another kind the source stays null and the line is skipped.
      if (tipo == 1 || tipo == 9) {
        fonte = l.FcdsCalculoEvento.get();
        texto = "Buscando Valores dos Eventos";
      } else if (tipo == 7) {
        fonte = l.FcdsImpostoCalculo.get();
        texto = "Buscando Valores Previdência Social";
      } else if (tipo == 6) {
        fonte = l.FcdsprovisaoDecTer.get();
        texto = "Buscando Valores Decimo Terceiro Salário";
      } else if (tipo >= 3 && tipo <= 5) {
        fonte = l.FcdsprovisaoFerias.get();
        texto = "Buscando Valores Provisão de Férias";
      }
      if (!fonte) continue;
      const Variant grupo = Campo(linhas, "CODIGOGRUPOTIPOCONTR");
      // A line without a group does not stand for all groups: it matches only source rows whose
      // own group is null.
      const bool semGrupo = grupo.IsNull() || grupo.IsEmpty();
      const int codigoGrupo = semGrupo ? 0 : grupo.AsInteger();
      // The walking index is set once per source for the whole run and put
      // back at its end; the events' rows also by event, so that a line
      // walks only its event's rows (in the same order: ties keep the
      // rows' order).
      const bool porEvento = tipo == 1 || tipo == 9;
      auto& indice = indices[fonte];
      if (!indice)
        indice = std::make_unique<TIndiceGuardado>(*fonte, porEvento
                                                               ? "CODIGOEMPRESA;COMPET;CODIGOGRUPOTIPOCONTR;CODIGOEVENTO"
                                                               : "CODIGOEMPRESA;COMPET;CODIGOGRUPOTIPOCONTR");
      // Field pointers are fetched before the loops, so the walk over many rows needs no search by
      // name.
      pl::TField* fEmpresa = fonte->FieldByName("CODIGOEMPRESA");
      pl::TField* fCompet = fonte->FieldByName("COMPET");
      pl::TField* fGrupo = fonte->FieldByName("CODIGOGRUPOTIPOCONTR");
      pl::TField* fEvento = porEvento ? fonte->FieldByName("CODIGOEVENTO") : nullptr;
      const int codigoEmpresa = empresa.IsNull() ? 0 : empresa.AsInteger();
      TDetalhe d = Preparar(det, linhas, s, *fonte, tipo);
      // The table belongs to the source and not to the line, so a later line over the same rows
      // finds their numbers ready. The nodes of a std::map do not move, which keeps this pointer
      // valid when other sources are added.
      d.textos = &FTextosFonte[fonte];
      for (size_t im = 0; im < meses.size(); ++im) {
        const auto& [mes, campo] = meses[im];
        const Variant m = Variant::FromDate(mes);
        const Variant g = semGrupo ? Variant::Null() : grupo;
        // Lands on the first row of the company, month and group, and for events also of the
        // event. A month without rows is skipped and leaves no value behind.
        if (!(porEvento ? fonte->FindKey({empresa, m, g, Variant(d.evento)}) : fonte->FindKey({empresa, m, g})))
          continue;
        d.valor = s.FieldByName(campo);
        d.mes = mes;
        d.indiceMes = im;
        // The index keeps matching rows together, so the first row that differs in any of these
        // columns ends the month. DateOf drops a time of day that would make the comparison with
        // the month fail.
        for (; !fonte->Eof(); fonte->Next()) {
          if (fEmpresa->AsInteger() != codigoEmpresa || pl::DateOf(fCompet->AsDateTime()) != mes ||
              fGrupo->IsNull() != semGrupo || (!semGrupo && fGrupo->AsInteger() != codigoGrupo) ||
              (fEvento && fEvento->AsInteger() != d.evento))
            break;
          Progresso(texto);
          Escrever(s, *fonte, d);
        }
      }
    }
    // In the direct mode Escrever has posted its rows already and there is nothing left to write.
    if (FJuntar) Gravar(s0, meses);
    return lista;
  }

 private:
  // A source row's part of the gathering key (its places, its contract),
  // made once per row: every line of the row's event reads it again. The
  // key's texts are numbered once (rows of equal texts share a number), so
  // that a gathered row is found by two numbers: the row's and the line's.
  struct TTextoFonte {
    // The flag is needed because 0 is a real number: the first text numbered gets it.
    struct TLinha {
      bool feito = false;
      std::uint32_t id = 0;
    };
    std::vector<TLinha> linhas;  // by RecNo - 1 (the source's index stays put for the run)
  };
  // What one detail line reads and writes, resolved once.
  struct TDetalhe {
    // What retorno means for events: 1 adds the value, 2 the reference, 3 and 4 set a head count.
    // previd is the social security code, read only for kind 7.
    int tipo = 0, evento = 0, retorno = 0, previd = 0;
    double sinal = 1;
    Variant classif, codigo, natureza, retornoV, descricao;
    pl::TField *fEvento = nullptr, *fContr = nullptr, *fEmp = nullptr, *fLocal[5] = {};
    pl::TField *sDescNivel = nullptr, *sDescDet = nullptr, *sNatureza = nullptr, *sRetorno = nullptr;
    // Changes with each month and is used only when rows are written directly; the gathering mode
    // uses indiceMes instead.
    pl::TField* valor = nullptr;
    pl::TDateTime mes = 0;
    size_t indiceMes = 0;
    // The number of the key's texts this line adds between a row's places
    // and its contract, and after the contract.
    std::uint32_t idLinha = 0;
    TTextoFonte* textos = nullptr;
  };
  std::map<std::pair<int, int>, std::string> FNomes;
  std::unique_ptr<TnClientDataSet> FBuscaFerias, FBusca13;
  // A gathered detail row: its key, texts and monthly values.
  struct TLinhaJunta {
    // Holds the eleven key values in the order of kCampos in Gravar, which copies them by
    // position.
    std::vector<Variant> chave;
    std::string descricaoNivel;
    Variant descricaoDetalhe, natureza, retorno;
    // By month of the run; `temValor` says which months have one.
    std::vector<double> valores;
    // Kept apart from the amounts so that a month adding up to 0 is still written, while a month
    // that had no rows is not set at all.
    std::vector<char> temValor;
  };
  bool FJuntar = false;
  // By row number (high half) and line number (low half); nodes stay put:
  // FOrdem points into it.
  std::unordered_map<std::uint64_t, TLinhaJunta> FJuntos;
  std::unordered_map<std::string, std::uint32_t> FIdsFonte, FIdsLinha;
  // The order in which keys first appeared, which becomes the order of the rows in the dataset;
  // the hash table itself has no useful order.
  std::vector<TLinhaJunta*> FOrdem;
  size_t FNumMeses = 0;
  std::map<TnClientDataSet*, TTextoFonte> FTextosFonte;

  // The number of a text in `ids`, a new one for a text not seen yet.
  static std::uint32_t Numero(std::unordered_map<std::string, std::uint32_t>& ids, std::string texto) {
    // The size is taken before the insertion, so new texts get 0, 1, 2 and so on. A known text
    // keeps its number, and the proposed one is not used up.
    return ids.try_emplace(std::move(texto), static_cast<std::uint32_t>(ids.size())).first->second;
  }

  // Null and empty give the same text here, so source rows that differ only in that are gathered
  // into one result row.
  static std::string Texto(const std::vector<Variant>& k) {
    std::string t;
    for (const Variant& v : k) {
      t += v.IsNull() || v.IsEmpty() ? std::string("\x01") : v.AsString();
      t += '\x1f';
    }
    return t;
  }

  void Gravar(TnClientDataSet& s, const std::vector<std::pair<pl::TDateTime, std::string>>& meses) {
    static const char* const kCampos[] = {"CodigoEmpresa", "CodigoEstab", "ClassifOrgan", "CodigoLocalCTB",
                                          "CodigoCentroCusto", "ClassifNivel", "CodigoCFGLayoutCustoInd",
                                          "CodigoFuncContr", "Nivel", "Titulo", "Tipo"};
    const std::string indice = s.GetIndexFieldNames();
    // Without an index an append does not have to place the row among sorted keys. Putting the
    // index back after the loop sorts everything in one go.
    s.SetIndexFieldNames("");
    std::vector<pl::TField*> chave;
    for (const char* c : kCampos) chave.push_back(s.FieldByName(c));
    std::map<pl::TDateTime, pl::TField*> campos;
    for (const auto& [m, nome] : meses) campos[m] = s.FieldByName(nome);
    pl::TField *fNivel = s.FieldByName("DescricaoNivel"), *fDet = s.FieldByName("DescricaoDetalhe"),
               *fNat = s.FieldByName("TipoNatureza"), *fRet = s.FieldByName("TipoRetorno");
    // Brings the value fields into month order, so that position i fits valores[i] and
    // temValor[i].
    std::vector<pl::TField*> porIndice;
    for (const auto& [m, nome] : meses) porIndice.push_back(campos[m]);
    for (TLinhaJunta* l : FOrdem) {
      s.Append();
      for (size_t i = 0; i < chave.size(); ++i) chave[i]->SetValue(l->chave[i]);
      fNivel->SetAsString(l->descricaoNivel);
      fDet->SetValue(l->descricaoDetalhe);
      fNat->SetValue(l->natureza);
      fRet->SetValue(l->retorno);
      // Months without a value keep whatever Append gave the field.
      for (size_t i = 0; i < l->valores.size(); ++i)
        if (l->temValor[i]) porIndice[i]->SetAsFloat(l->valores[i]);
      s.Post();
    }
    s.SetIndexFieldNames(indice);
    // From here on the pointers in FOrdem point to destroyed rows, so the two are cleared
    // together.
    FJuntos.clear();
    FOrdem.clear();
  }

  // Reads the current rows of the detail and layout datasets, so both must be positioned before
  // the call. Values are copied, while field pointers are kept and follow the cursors of the
  // source and the result.
  TDetalhe Preparar(TnClientDataSet& det, TnClientDataSet& linha, TnClientDataSet& s, TnClientDataSet& r, int tipo) {
    TDetalhe d;
    d.tipo = tipo;
    d.evento = det.FieldByName("CODIGOEVENTO")->AsInteger();
    d.retorno = linha.FieldByName("TIPORETORNO")->AsInteger();
    d.previd = det.FieldByName("TIPOPREVIDSOCIAL")->AsInteger();
    // An action of 2 subtracts; any other value adds.
    d.sinal = det.FieldByName("TIPOACAO")->AsInteger() == 2 ? -1 : 1;
    d.classif = Campo(det, "CLASSIFNIVEL");
    d.codigo = Campo(det, "CODIGOCFGLAYOUTCUSTOIND");
    d.natureza = Campo(linha, "NATUREZA");
    d.retornoV = Campo(linha, "TIPORETORNO");
    d.descricao = Campo(det, "DESCRICAOCOMPL");
    // Stays null for the other sources; Escrever uses it only for kinds 1 and 9.
    d.fEvento = (tipo == 1 || tipo == 9) ? r.FieldByName("CODIGOEVENTO") : nullptr;
    d.fContr = r.FieldByName("CODIGOFUNCCONTR");
    d.fEmp = r.FieldByName("CODIGOEMPRESA");
    for (int i = 0; i < 5; ++i) d.fLocal[i] = r.FieldByName(kLocal[i]);
    d.sDescNivel = s.FieldByName("DescricaoNivel");
    d.sDescDet = s.FieldByName("DescricaoDetalhe");
    d.sNatureza = s.FieldByName("TipoNatureza");
    d.sRetorno = s.FieldByName("TipoRetorno");
    // The line's texts: its layout line, then (after the contract) the
    // level, title and kind.
    d.idLinha = Numero(FIdsLinha, Texto({d.classif, d.codigo}) + '\x1e' + Texto({Variant(7), Variant(0), Variant(d.tipo)}));
    return d;
  }

  // Codes 0 to 12 index the column table directly, so its order is part of the meaning: 0 reads
  // VALORCUSTOTOTAL and 9 SALFAMILIA. Codes 13 and 14 fetch the paid INSS from the vacation and
  // the thirteenth salary provision. Any other code gives 0.
  double ValorPrevidencia(TnClientDataSet& r, int codigo, pl::TDateTime mes) {
    static const char* const kColunas[] = {"VALORCUSTOTOTAL", "INSSPARTEEMP",  "INSSENTFINANC",      "INSSPARTESAT",
                                           "ACRESSAT",        "ACRESFAP",      "INSSPARTETERC",      "INSSDIRAUTON",
                                           "INSSSALEDUCACAO", "SALFAMILIA",    "DEDUCAO",            "ISENCAOFILANTROPICA",
                                           "ISENCAOCONVENIOS"};
    if (codigo >= 0 && codigo <= 12) return r.FieldByName(kColunas[codigo])->AsFloat();
    if (codigo == 13 || codigo == 14) {
      TnClientDataSet* p = codigo == 13 ? FBuscaFerias.get() : FBusca13.get();
      // The values must follow the order in which the provisions are indexed: company, month, the
      // four places below the company, group and contract. The search uses the private clones,
      // because moving the shared cursors or needing their old index would clash with the walks.
      std::vector<Variant> k = {Campo(r, "CODIGOEMPRESA"), Variant::FromDate(mes)};
      for (const char* c : {"CODIGOESTAB", "CLASSIFORGAN", "CODIGOLOCALCTB", "CODIGOCENTROCUSTO",
                            "CODIGOGRUPOTIPOCONTR", "CODIGOFUNCCONTR"})
        k.push_back(Campo(r, c));
      // No provision for this employee and month counts as 0.
      return p && p->FindKey(k) ? p->FieldByName("PAGOINSS")->AsFloat() : 0;
    }
    return 0;
  }

  // The month's new value of a detail row holding `atual`, after one source row.
  double Montante(TnClientDataSet& r, const TDetalhe& d, bool eventos, double atual) {
    if (eventos) {
      // The sign applies here and to references: with 500 held and a line that subtracts, an event
      // of 120 leaves 380.
      if (d.retorno == 1) return atual + d.sinal * r.FieldByName("VALOREVENTO")->AsFloat();
      if (d.retorno == 2) return atual + d.sinal * r.FieldByName("REFEREVENTO")->AsFloat();
      if (d.retorno == 3 || d.retorno == 4) {
        // One head, split over the employee's apportionments; one without
        // apportionment counts whole (under cost centre 0).
        const double q = r.FieldByName("QUANTRATEIO")->AsFloat();
        // Replaces the value held instead of adding to it, and ignores the sign, so an employee
        // with several matching events still counts once. With a QUANTRATEIO of 2 each place gets
        // 0.5, and the two add up to one head in the totals above.
        return q > 0 ? pl::Dividir(1, q) : 1;
      }
      return atual;
    }
    if (d.tipo == 7) return atual + d.sinal * ValorPrevidencia(r, d.previd, d.mes);
    // The five parts count in full, with no division: 100, 20, 8, 1 and 5 give 134.
    if (d.tipo == 6) {
      double x = 0;
      for (const char* c : {"MES", "INSS", "FGTS", "PIS", "DIFERPGTO"}) x += r.FieldByName(c)->AsFloat();
      return atual + d.sinal * x;
    }
    // Kinds 3, 4 and 5 share this sum. Kind 3 uses it whole, 4 takes three quarters and 5 one
    // quarter.
    double sv = 0;
    for (const char* c : {"MES", "INSS", "FGTS", "PIS"}) sv += r.FieldByName(c)->AsFloat();
    double dd = r.FieldByName("DIFERPGTO")->AsFloat();
    const double u = r.FieldByName("FERIASPAGASUMTERCO")->AsFloat(), p = r.FieldByName("PAGO")->AsFloat();
    if (d.tipo == 4) {
      // Vacation pay plus its additional third is four equal parts, three of them the pay itself:
      // of 1200, 900 belong here and 300 to kind 5.
      sv = pl::Dividir(sv, 4) * 3;
      if (u > 0 && p > 0)
        dd = pl::Dividir(dd, 4) * 3;
      else if (u > 0 && p == 0)
        dd = 0;
    } else if (d.tipo == 5) {
      sv = pl::Dividir(sv, 4);
      if ((u > 0 && p > 0) || (u == 0 && p == 0))
        dd = pl::Dividir(dd, 4);
      else if (u <= 0 && p > 0)
        dd = 0;
    }
    return atual + d.sinal * (sv + dd);
  }

  void Escrever(TnClientDataSet& s, TnClientDataSet& r, const TDetalhe& d) {
    const bool eventos = d.tipo == 1 || d.tipo == 9;
    if (eventos && d.fEvento->AsInteger() != d.evento) return;
    // Both modes build the same eleven-value key and the same texts. A change to the fields of one
    // branch has to be made in the other as well.
    if (FJuntar) {
      // The key as Texto gives it for the 11 fields below, from the row's
      // texts made once.
      const int recno = r.RecNo();
      // Record numbers start at 1 and can come in any order, so the table grows to the highest one
      // seen: record 5 needs five entries and uses the one at index 4.
      if (static_cast<size_t>(recno) > d.textos->linhas.size()) d.textos->linhas.resize(static_cast<size_t>(recno));
      TTextoFonte::TLinha& t = d.textos->linhas[static_cast<size_t>(recno) - 1];
      if (!t.feito) {
        std::vector<Variant> locais;
        for (pl::TField* f : d.fLocal) locais.push_back(f->Value());
        // Rows with the same places and contract receive one number, however many events they
        // carry, which is what lets their amounts meet in one gathered row.
        t.id = Numero(FIdsFonte, Texto(locais) + '\x1e' + Texto({d.fContr->Value()}));
        t.feito = true;
      }
      const std::uint64_t chave = (static_cast<std::uint64_t>(t.id) << 32) | d.idLinha;
      auto it2 = FJuntos.find(chave);
      if (it2 == FJuntos.end()) {
        it2 = FJuntos.try_emplace(chave).first;
        TLinhaJunta& n = it2->second;
        for (pl::TField* f : d.fLocal) n.chave.push_back(f->Value());
        // After the places come classification, layout code, contract, level 7, title 0 and the
        // kind, matching the column order Gravar writes.
        n.chave.insert(n.chave.end(), {d.classif, d.codigo, d.fContr->Value(), Variant(7), Variant(0), Variant(d.tipo)});
        const auto it = FNomes.find({d.fEmp->AsInteger(), d.fContr->AsInteger()});
        // The same for every row of the key (its company and contract).
        n.descricaoNivel = std::string(14, ' ') + (it != FNomes.end() ? it->second : std::string());
        n.valores.assign(FNumMeses, 0);
        n.temValor.assign(FNumMeses, 0);
        FOrdem.push_back(&n);
      }
      TLinhaJunta& l = it2->second;
      // When several detail lines share the row, the last one processed leaves its description,
      // nature and return kind.
      if (eventos) l.descricaoDetalhe = d.descricao;
      l.natureza = d.natureza;
      l.retorno = d.retornoV;
      // A line of another kind of amount leaves the month as it is.
      if (eventos && (d.retorno < 1 || d.retorno > 4)) return;
      const size_t m = d.indiceMes;
      // A month not yet touched starts from 0, and the flag set next makes later rows build on the
      // stored amount.
      l.valores[m] = Montante(r, d, eventos, l.temValor[m] ? l.valores[m] : 0);
      l.temValor[m] = 1;
      return;
    }
    const auto it = FNomes.find({d.fEmp->AsInteger(), d.fContr->AsInteger()});
    const std::string nome = it != FNomes.end() ? it->second : std::string();
    std::vector<Variant> k;
    k.reserve(11);
    for (pl::TField* f : d.fLocal) k.push_back(f->Value());
    k.push_back(d.classif);
    k.push_back(d.codigo);
    k.push_back(d.fContr->Value());
    k.push_back(Variant(7));
    k.push_back(Variant(0));
    k.push_back(Variant(d.tipo));
    // Has to precede Montante: the value field follows the cursor, and only after this call does
    // it show the amount of the row being changed.
    Localizar(s, k);
    pl::TField& v = *d.valor;
    const double x = Montante(r, d, eventos, v.AsFloat());
    d.sDescNivel->SetAsString(std::string(14, ' ') + nome);
    if (eventos) d.sDescDet->SetValue(d.descricao);
    d.sNatureza->SetValue(d.natureza);
    d.sRetorno->SetValue(d.retornoV);
    v.SetAsFloat(x);
    s.Post();
  }
};

// --- layout lines (levels 6 and 5) ----------------------------------------------

class TnmoxOConsultaCustoIndSaldoCalculoLayout
    : public TnBase<TnmoxOConsultaCustoIndSaldoCalculoLayout, IGerarSaldoCustoInd> {
 public:
  // Works in two passes over the layout lines. The first sums the employees' level 7 rows into one
  // level 6 row per place for lines of TIPOIMPRESSAO 2; the second builds the level 5 rows of
  // lines of TIPOIMPRESSAO 1 from rows already in the dataset. The second can read level 6, so the
  // passes cannot be swapped.
  std::shared_ptr<TnListaDataSetSaldo>& Executar(std::shared_ptr<TnListaDataSetSaldo>& lista) override {
    TnmoxOConsultaCustoIndFolha& l = nMoxConsultaCustoIndFolha();
    TnMoxOFuncoesConsultaCustoInd& f = nMoxFuncoesConsultaCustoInd();
    Progresso("Processando Custo e Indicadores Folha Layout...");
    TnClientDataSet& s = Compartilhado(lista, FParam);
    const Variant empresa = EmpresaDaRodada();
    const auto meses = Meses(FParam);
    TnClientDataSet& linhas = *l.FCdsLayout;
    // The result's fields, resolved once for the walks below.
    std::vector<pl::TField*> sValores;
    for (const auto& m : meses) sValores.push_back(s.FieldByName(m.second));
    pl::TField *sDescricao = s.FieldByName("DescricaoNivel"), *sNatureza = s.FieldByName("TipoNatureza"),
               *sRetorno = s.FieldByName("TipoRetorno");
    // Adds to the open row of the result, so Localizar must come before it and Post after it. The
    // vector must be in month order.
    auto somar = [&](const std::vector<double>& valores, double sinal) {
      for (size_t i = 0; i < sValores.size(); ++i) sValores[i]->SetAsFloat(sValores[i]->AsFloat() + sinal * valores[i]);
    };
    {
      auto clone = pl::CloneCDS(s);
      // Brings all level 7 rows of one layout line together, so one search and a forward walk
      // cover the line.
      clone->SetIndexFieldNames("CodigoEmpresa;ClassifNivel;CodigoCFGLayoutCustoInd;Nivel");
      pl::TField *cEmpresa = clone->FieldByName("CodigoEmpresa"), *cClassif = clone->FieldByName("ClassifNivel"),
                 *cCodigo = clone->FieldByName("CodigoCFGLayoutCustoInd"), *cNivel = clone->FieldByName("Nivel");
      std::vector<pl::TField*> cLocal, cValores;
      for (const char* c : kLocal) cLocal.push_back(clone->FieldByName(c));
      for (const auto& m : meses) cValores.push_back(clone->FieldByName(m.second));
      for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        if (linhas.FieldByName("TIPOIMPRESSAO")->AsInteger() != 2) continue;
        Progresso("Processando Custo e Indicadores Folha Layout...");
        const Variant classif = Campo(linhas, "CLASSIFNIVEL"), codigo = Campo(linhas, "CODIGOCFGLAYOUTCUSTOIND");
        // A line no employee has amounts for gets no level 6 row.
        if (!clone->FindKey({empresa, classif, codigo, Variant(7)})) continue;
        const std::string descricao = std::string(12, ' ') + linhas.FieldByName("DESCRICAOLAYOUT")->AsString();
        const Variant natureza = Campo(linhas, "NATUREZA"), retorno = Campo(linhas, "TIPORETORNO");
        // The line's rows by unit: each unit's months summed here, in the
        // rows' order (the same additions, in the same order, as adding each
        // row to the unit's row), and the unit's row written once.
        struct TUnidade {
          std::vector<Variant> chave;
          std::vector<std::vector<double>> parcelas;
        };
        std::vector<TUnidade> unidades;
        std::unordered_map<std::string, size_t> porChave;
        for (; !clone->Eof(); clone->Next()) {
          if (!Igual(cEmpresa->Value(), empresa) || !Igual(cClassif->Value(), classif) ||
              !Igual(cCodigo->Value(), codigo) || cNivel->AsInteger() != 7)
            break;
          std::vector<Variant> k;
          k.reserve(10);
          for (pl::TField* f : cLocal) k.push_back(f->Value());
          // The contract is null and the kind is left out, so all employees and all kinds of the
          // line in one place fall into the same total.
          k.insert(k.end(), {classif, cCodigo->Value(), Variant::Null(), Variant(6), Variant(0)});
          // The map keeps a position and not a pointer, since the vector of units may move its
          // elements while it grows. The text is made from the key before the key is moved into
          // the unit.
          auto [it, novo] = porChave.try_emplace(TextoExato(k), unidades.size());
          if (novo) unidades.push_back({std::move(k), {}});
          std::vector<double> valores(cValores.size());
          for (size_t i = 0; i < cValores.size(); ++i) valores[i] = cValores[i]->AsFloat();
          unidades[it->second].parcelas.push_back(std::move(valores));
        }
        for (TUnidade& u : unidades) {
          // The sums start from what the row found holds, so amounts already there are added to
          // and not overwritten.
          Localizar(s, u.chave);
          std::vector<double> soma(sValores.size());
          for (size_t i = 0; i < sValores.size(); ++i) soma[i] = sValores[i]->AsFloat();
          for (const auto& p : u.parcelas)
            for (size_t i = 0; i < soma.size(); ++i) soma[i] = soma[i] + p[i];
          sDescricao->SetAsString(descricao);
          sNatureza->SetValue(natureza);
          sRetorno->SetValue(retorno);
          for (size_t i = 0; i < sValores.size(); ++i) sValores[i]->SetAsFloat(soma[i]);
          s.Post();
        }
      }
    }
    // A new clone, taken after the first pass has posted, so that the level 6 rows are in it.
    auto clone = pl::CloneCDS(s);
    clone->SetIndexFieldNames("CodigoEmpresa;Nivel");
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
      const int retorno = linhas.FieldByName("TIPORETORNO")->AsInteger();
      // Lines returning references (2) get no total at this level; values and head counts do.
      if (linhas.FieldByName("TIPOIMPRESSAO")->AsInteger() != 1 || (retorno != 1 && retorno != 3 && retorno != 4))
        continue;
      const std::string classif = linhas.FieldByName("CLASSIFNIVEL")->AsString();
      const std::uint16_t n = TnMoxOFuncoesConsultaCustoInd::PegarNivelClassif(classif);
      // The level read is 5 plus the answer of TemNivelAnalitico, so an answer of 1 takes the rows
      // of level 6.
      const int nivel = f.TemNivelAnalitico(classif) + 5;
      if (!clone->FindKey({empresa, Variant(nivel)})) continue;
      for (; !clone->Eof(); clone->Next()) {
        if (!Igual(Campo(*clone, "CodigoEmpresa"), empresa) || clone->FieldByName("Nivel")->AsInteger() != nivel)
          break;
        const std::string proprio = clone->FieldByName("ClassifNivel")->AsString();
        // A row counts for the line when its own classification, cut down to the line's depth,
        // equals that of the line. The same row can thus enter several lines of different depth.
        if (TnMoxOFuncoesConsultaCustoInd::PegarClassificacao(proprio, n) != classif) continue;
        std::vector<Variant> k = ChaveLocal(*clone);
        // Layout code and contract are null and the kind is left out, so one level 5 row per place
        // and classification collects all the rows below it.
        k.insert(k.end(), {Variant(classif), Variant::Null(), Variant::Null(), Variant(5), Variant(0)});
        // The sign comes from the nature of the row being added, not from that of the total:
        // nature 2 is subtracted.
        const double sinal = f.PegarNaturezaLayout(proprio) == 2 ? -1 : 1;
        std::vector<double> valores;
        for (const auto& m : meses) valores.push_back(clone->FieldByName(m.second)->AsFloat());
        Localizar(s, k);
        sDescricao->SetAsString(std::string(10, ' ') + linhas.FieldByName("DESCRICAOLAYOUT")->AsString());
        sNatureza->SetValue(Campo(linhas, "NATUREZA"));
        sRetorno->SetValue(Campo(linhas, "TIPORETORNO"));
        somar(valores, sinal);
        s.Post();
      }
    }
    return lista;
  }
};

// --- per-level totals (levels 4 to 0) ---------------------------------------

struct TnNivel {
  const char* progresso;
  size_t chaves;  // key columns of a unit, from the company on
  const char* prefixo;
  const char* descricao;  // column of the unit's description
};
// The position is the level number, and the key length is always one more than it. The prefixes
// indent by 0, 2, 4, 6 and 8 spaces, continued by the 10, 12 and 14 of the levels 5 to 7.
const TnNivel kNiveis[] = {
    {"Processando Custo e Indicadores Folha...", 1, "Empresa: ", "NOMEEMPRESA"},
    {"Processando Custo e Indicadores Folha Por Estabelecimento...", 2, "  Filial: ", "NOMEESTAB"},
    {"Processando Custo e Indicadores Folha por ClassifOrgan...", 3, "    Organograma: ", "DESCRORGAN"},
    {"Processando Custo e Indicadores Folha por Local Contabil...", 4, "      Local Contábil: ", "DESCRLOCALCTB"},
    {"Processando Custo e Indicadores Folha Por Centro de Custo...", 5, "        Centro de Custo: ",
     "DESCRCENTROCUSTO"},
};

// Builds level N from the rows of level N + 1, so the instances must run from 4 down to 0, after
// the level 5 rows exist. Run out of turn, a level would find no rows below it and post headings
// without amounts.
template <int N>
class TnPorNivel : public TnBase<TnPorNivel<N>, IGerarSaldoCustoInd> {
 public:
  std::shared_ptr<TnListaDataSetSaldo>& Executar(std::shared_ptr<TnListaDataSetSaldo>& lista) override {
    const TnNivel& nv = kNiveis[N];
    this->Progresso(nv.progresso);
    TnClientDataSet& s = Compartilhado(lista, this->FParam);
    const auto meses = Meses(this->FParam);
    // The rows of the level below, read before this level writes, by unit
    // in the order they were added (the order an index on the unit and the
    // level walks them): a cursor sharing the rows, without index, instead
    // of a copy of every row sorted.
    struct TFilho {
      int natureza;
      std::string classif;
      std::vector<double> valores;
    };
    std::unordered_map<std::string, std::vector<TFilho>> filhos;
    {
      // The clone has its own cursor and index, so emptying its index names leaves the result's
      // key index in place for the searches further down.
      auto leitor = pl::CloneCDS(s, true);
      leitor->SetIndexFieldNames("");
      pl::TField* fNivel = leitor->FieldByName("Nivel");
      pl::TField* fNatureza = leitor->FieldByName("TipoNatureza");
      pl::TField* fClassif = leitor->FieldByName("ClassifNivel");
      std::vector<pl::TField*> fChave, fValores;
      for (size_t i = 0; i < nv.chaves; ++i) fChave.push_back(leitor->FieldByName(kLocal[i]));
      for (const auto& m : meses) fValores.push_back(leitor->FieldByName(m.second));
      for (leitor->First(); !leitor->Eof(); leitor->Next()) {
        if (fNivel->IsNull() || fNivel->AsInteger() != N + 1) continue;
        std::vector<Variant> k;
        // Only the unit's own columns enter the key. For level 1 that is company and
        // establishment, so the rows of all its organograms land under the same text.
        for (pl::TField* f : fChave) k.push_back(f->Value());
        TFilho filho{fNatureza->AsInteger(), fClassif->AsString(), {}};
        for (pl::TField* f : fValores) filho.valores.push_back(f->AsFloat());
        filhos[TextoChave(k)].push_back(std::move(filho));
      }
    }
    TnmoxOConsultaCustoIndFolha& l = nMoxConsultaCustoIndFolha();
    // The dataset that lists the units of this level and holds their descriptions; it decides
    // which headings appear.
    TnClientDataSet* unidades = N == 0 ? l.FcdsEmpresa.get()
                                : N == 1 ? l.FcdsEstab.get()
                                : N == 2 ? l.FcdsClassifOrgan.get()
                                : N == 3 ? l.FcdsLocalContabil.get()
                                         : l.FcdsCentroCusto.get();
    const Variant empresa = EmpresaDaRodada();
    auto unidade = [&](TnClientDataSet& u) {
      std::vector<Variant> k;
      for (size_t i = 0; i < nv.chaves; ++i) k.push_back(Campo(u, kLocal[i]));
      return k;
    };
    auto cabecalho = [&](const std::vector<Variant>& uk) {
      // Pads the unit to eight columns and adds level and title. For level 1 this gives company,
      // establishment, six nulls, 1 and 0.
      std::vector<Variant> k = uk;
      while (k.size() < 8) k.push_back(Variant::Null());
      k.push_back(Variant(N));
      k.push_back(Variant(0));
      return k;
    };
    auto tratar = [&](TnClientDataSet& u) {
      const std::vector<Variant> uk = unidade(u);
      const std::vector<Variant> ck = cabecalho(uk);
      // The heading is created before the rows below are looked up, so a unit without movement
      // still appears, with no amounts set. One already present is reused and added to.
      if (!s.FindKey(ck)) {
        s.Append();
        for (size_t i = 0; i < nv.chaves; ++i) s.FieldByName(kLocal[i])->SetValue(uk[i]);
        s.FieldByName("Nivel")->SetAsInteger(N);
        s.FieldByName("Titulo")->SetAsInteger(0);
        s.FieldByName("DescricaoNivel")->SetAsString(nv.prefixo + u.FieldByName(nv.descricao)->AsString());
        s.Post();
      }
      const auto it = filhos.find(TextoChave(uk));
      if (it == filhos.end()) return;
      for (const TFilho& f : it->second) {
        // Only where the layout lines first enter the totals are natures other than 1 and 2 left
        // out, so such lines are shown without changing any total above them.
        if (N == 4 && f.natureza != 1 && f.natureza != 2) continue;
        if (!s.FindKey(ck)) continue;
        // A row of nature 2 reduces the total: 1000 of nature 1 and 300 of nature 2 give 700 for
        // the cost centre.
        const double sinal = nMoxFuncoesConsultaCustoInd().PegarNaturezaLayout(f.classif) == 2 ? -1 : 1;
        s.Edit();
        for (size_t i = 0; i < meses.size(); ++i) Somar(s, meses[i].second, sinal * f.valores[i]);
        s.Post();
      }
    };
    if (N == 0) {
      // Only the current row is handled. Walking this dataset would change the company that
      // EmpresaDaRodada returns to the rest of the run.
      if (unidades && !unidades->IsEmpty()) tratar(*unidades);
    } else if (unidades && unidades->FindKey({empresa})) {
      // Starts at the company's first unit and stops at the first one of another company, which
      // needs the units ordered by company.
      for (; !unidades->Eof() && Igual(Campo(*unidades, "CODIGOEMPRESA"), empresa); unidades->Next()) tratar(*unidades);
    }
    return lista;
  }
};

// --- by employee and by contract-type group (not run by the chain) ------------

template <bool PorFuncionario>
class TnPorUnidadeEvento : public TnBase<TnPorUnidadeEvento<PorFuncionario>, IGerarSaldoCustoInd> {
 public:
  // Unlike the chain's processors, fills a separate dataset for each employee or contract-type
  // unit. It handles a single detail line, the one on which the cursor stands, and only if its
  // kind is 1.
  std::shared_ptr<TnListaDataSetSaldo>& Executar(std::shared_ptr<TnListaDataSetSaldo>& lista) override {
    if (!lista) lista = std::make_shared<TnListaDataSetSaldo>();
    TnmoxOConsultaCustoIndFolha& l = nMoxConsultaCustoIndFolha();
    TnClientDataSet& det = *l.FCdsLayoutDet;
    if (det.IsEmpty() || det.FieldByName("TIPO")->AsInteger() != 1) return lista;
    this->Progresso("Processando Custo e Indicadores Folha Por Tipo Contrato...");
    TnMoxOFuncoesConsultaCustoInd& f = nMoxFuncoesConsultaCustoInd();
    TnClientDataSet& linha = *l.FCdsLayout;
    TnClientDataSet& unidades = PorFuncionario ? *l.FcdsFuncionario : *l.FcdsGrupoTipoContrato;
    TnClientDataSet& ev = *l.FcdsCalculoEvento;
    const Variant empresa = EmpresaDaRodada();
    const auto meses = Meses(this->FParam);
    // Taken from the current layout row without a search, so the caller must have placed both the
    // detail and the layout cursor.
    const Variant codigoLinha = Campo(linha, "CODIGOCFGLAYOUTCUSTOIND");
    const double sinal = det.FieldByName("TIPOACAO")->AsInteger() == 2 ? -1 : 1;
    // The fields an event must share with the unit.
    const std::vector<const char*> iguais =
        PorFuncionario ? std::vector<const char*>{"CODIGOESTAB", "CLASSIFORGAN", "CODIGOLOCALCTB",
                                                  "CODIGOGRUPOTIPOCONTR", "CODIGOFUNCCONTR"}
                       : std::vector<const char*>{"CODIGOESTAB", "CLASSIFORGAN", "CODIGOLOCALCTB",
                                                  "CODIGOCENTROCUSTO", "CODIGOGRUPOTIPOCONTR"};
    // Set before the early return below; the guard restores the events' index on that path as
    // well.
    TIndiceGuardado indice(ev, "CODIGOEMPRESA;COMPET");
    if (!unidades.FindKey({empresa})) return lista;
    for (; !unidades.Eof() && Igual(Campo(unidades, "CODIGOEMPRESA"), empresa); unidades.Next()) {
      TnChave k;
      k.Limpar();
      k.CodigoEmpresa = Campo(unidades, "CODIGOEMPRESA");
      k.CodigoEstab = Campo(unidades, "CODIGOESTAB");
      k.ClassifOrgan = Campo(unidades, "CLASSIFORGAN");
      k.CodigoLocalCTB = Campo(unidades, "CODIGOLOCALCTB");
      // By employee the cost centre stays out of the key, as it does from the comparison columns,
      // so the employee's events of all cost centres reach the same dataset.
      if (!PorFuncionario) k.CodigoCentroCusto = Campo(unidades, "CODIGOCENTROCUSTO");
      k.CodigoCFGLayoutCustoInd = codigoLinha;
      if (PorFuncionario) k.CodigoFuncContr = Campo(unidades, "CODIGOFUNCCONTR");
      auto& ds = (*lista)[k.GetHashCodeChave()];
      if (!ds) ds = nMoxConsultaCustoIndicadoresFactory()->DataSetSaldo(this->FParam)->CriarDataSet();
      for (const auto& [mes, campo] : meses) {
        // Each unit searches the month again, because the walk for the previous unit has left the
        // cursor past it.
        if (!ev.FindKey({empresa, Variant::FromDate(mes)})) continue;
        for (; !ev.Eof() && Igual(Campo(ev, "CODIGOEMPRESA"), empresa) &&
               pl::DateOf(ev.FieldByName("COMPET")->AsDateTime()) == mes;
             ev.Next()) {
          // The index covers company and month only, so event and unit are tested row by row, the
          // cheap integer test first.
          bool mesmo = ev.FieldByName("CODIGOEVENTO")->AsInteger() == det.FieldByName("CODIGOEVENTO")->AsInteger();
          for (size_t i = 0; mesmo && i < iguais.size(); ++i) mesmo = Igual(Campo(ev, iguais[i]), Campo(unidades, iguais[i]));
          if (!mesmo) continue;
          std::vector<Variant> chave = {Campo(ev, "CODIGOEMPRESA"), f.PegarValorCampoCodigoEstab(Campo(ev, "CODIGOESTAB")),
                                        f.PegarValorCampoCodigoClassifOrgan(Campo(ev, "CLASSIFORGAN")),
                                        f.PegarValorCampoCodigoLocalCTB(Campo(ev, "CODIGOLOCALCTB")),
                                        f.PegarValorCampoCodigoCentroCusto(Campo(ev, "CODIGOCENTROCUSTO")),
                                        Variant::Null(), f.PegarValorCampoCodigoCFGLayoutCustoInd(codigoLinha)};
          // An employee's key goes on to the contract and level 7, nine values in all. The other
          // form ends after the seven above, leaving contract, level and kind as Append made them.
          if (PorFuncionario) {
            chave.push_back(f.PegarValorCampoCodigoFuncContr(Campo(ev, "CODIGOFUNCCONTR")));
            chave.push_back(Variant(7));
          }
          Localizar(*ds, chave);
          ds->FieldByName("Titulo")->SetAsInteger(0);
          ds->FieldByName("DescricaoNivel")
              ->SetAsString(PorFuncionario ? std::string(14, ' ') + unidades.FieldByName("NOMEFUNC")->AsString()
                                           : linha.FieldByName("DESCRICAOLAYOUT")->AsString());
          // Several events of one key add up here, since Localizar reopens the row posted for the
          // one before.
          Somar(*ds, campo, sinal * ev.FieldByName("VALOREVENTO")->AsFloat());
          ds->Post();
        }
      }
    }
    return lista;
  }
};

}  // namespace

// Maps a configured class name to its processor; the number in TnPorNivel is the level it totals.
// An unknown name gives a null pointer, so the caller has to test the result.
std::shared_ptr<IGerarSaldoCustoInd> CriarProcessadorCustoInd(const std::string& classe) {
  if (classe == "TnmoxOConsultaCustoIndMovimentoLayoutDet")
    return std::make_shared<TnmoxOConsultaCustoIndMovimentoLayoutDet>();
  if (classe == "TnmoxOConsultaCustoIndSaldoCalculoLayout")
    return std::make_shared<TnmoxOConsultaCustoIndSaldoCalculoLayout>();
  if (classe == "TnmoxOConsultaCustoIndMovimentoPorEmpresa") return std::make_shared<TnPorNivel<0>>();
  if (classe == "TnmoxOConsultaCustoIndMovimentoPorEstab") return std::make_shared<TnPorNivel<1>>();
  if (classe == "TnmoxOConsultaCustoIndMovimentoPorClassifOrgan") return std::make_shared<TnPorNivel<2>>();
  if (classe == "TnmoxOConsultaCustoIndMovimentoPorLocalContabil") return std::make_shared<TnPorNivel<3>>();
  if (classe == "TnmoxOConsultaCustoIndMovimentoPorCentroCusto") return std::make_shared<TnPorNivel<4>>();
  if (classe == "TnmoxOConsultaCustoIndMovimentoFuncionario") return std::make_shared<TnPorUnidadeEvento<true>>();
  if (classe == "TnmoxOConsultaCustoIndMovimentoGrupoTipoContrato")
    return std::make_shared<TnPorUnidadeEvento<false>>();
  return nullptr;
}

// Regroups a finished result in place: blanks the columns not chosen, merges in memory the rows
// that have become alike, then empties the dataset and writes the merged rows back.
void AtualizarSaldoAgrupadoCustoInd(const TnParametroConfig& param, pl::TnClientDataSet& ds) {
  static const std::pair<int, const char*> kOpcoes[] = {{1, "CodigoEstab"},       {2, "ClassifOrgan"},
                                                        {3, "CodigoLocalCTB"},    {4, "CodigoCentroCusto"},
                                                        {5, "ClassifNivel"},      {5, "CodigoCFGLayoutCustoInd"},
                                                        {6, "CodigoFuncContr"}};
  // The loop below changes key columns. Under an index a posted row would move to another position
  // and the walk could skip rows or meet them twice.
  ds.SetIndexFieldNames("");
  for (ds.First(); !ds.Eof(); ds.Next()) {
    ds.Edit();
    // One bit per choice. Bit 5 governs both the classification and the layout code, which are
    // kept or cleared together; the company is not in the table and always stays.
    for (const auto& [n, c] : kOpcoes)
      if (!pl::BitLigado(param.Agrupador, n)) ds.FieldByName(c)->Clear();
    ds.Post();
  }
  // The rows merged by the seven key columns (the last row of a key gives the
  // other columns, the monthly values are summed), written back at once.
  static const char* const kChave[] = {"CodigoEmpresa",     "CodigoEstab",  "ClassifOrgan",   "CodigoLocalCTB",
                                       "CodigoCentroCusto", "ClassifNivel", "CodigoFuncContr"};
  // The layout code is copied but is not part of the merging key: rows that differ only in it
  // become one, with the code of the last.
  static const char* const kCopiados[] = {"CodigoEmpresa",     "CodigoEstab",   "ClassifOrgan",
                                          "CodigoLocalCTB",    "CodigoCentroCusto", "ClassifNivel",
                                          "CodigoFuncContr",   "CodigoCFGLayoutCustoInd", "Nivel",
                                          "Titulo",            "Tipo",          "DescricaoNivel",
                                          "DescricaoDetalhe",  "TipoNatureza"};
  const auto meses = Meses(param);
  struct TJunta {
    std::vector<Variant> colunas;
    std::vector<double> valores;
  };
  std::map<std::string, TJunta> juntas;
  // Keeps the order of first appearance, since the map sorts by text. Its nodes stay where they
  // are, so the pointers hold while it grows.
  std::vector<TJunta*> ordem;
  std::vector<pl::TField*> fChave, fCopiados, fValores;
  for (const char* c : kChave) fChave.push_back(ds.FieldByName(c));
  for (const char* c : kCopiados) fCopiados.push_back(ds.FieldByName(c));
  for (const auto& m : meses) fValores.push_back(ds.FieldByName(m.second));
  for (ds.First(); !ds.Eof(); ds.Next()) {
    std::string k;
    for (pl::TField* f : fChave) {
      k += f->IsNull() ? std::string("\x01") : f->AsString();
      k += '\x1f';
    }
    auto [it, novo] = juntas.try_emplace(k);
    TJunta& j = it->second;
    if (novo) {
      j.valores.assign(fValores.size(), 0);
      ordem.push_back(&j);
    }
    // Emptied for each row, so the last row of a key supplies the columns while the amounts go on
    // adding up. Two rows of 100 and 50 that differed only in a cleared column end as one row of
    // 150.
    j.colunas.clear();
    for (pl::TField* f : fCopiados) j.colunas.push_back(f->Value());
    for (size_t i = 0; i < fValores.size(); ++i) j.valores[i] += fValores[i]->AsFloat();
  }
  // Only now may the rows go: the loop above has copied all that is written back.
  ds.EmptyDataSet();
  for (TJunta* j : ordem) {
    ds.Append();
    for (size_t i = 0; i < fCopiados.size(); ++i) fCopiados[i]->SetValue(j->colunas[i]);
    for (size_t i = 0; i < fValores.size(); ++i) fValores[i]->SetAsFloat(j->valores[i]);
    ds.Post();
  }
  // The dataset leaves with this index and not the one it came with, so callers find the rows
  // ordered by the grouping columns.
  ds.SetIndexFieldNames(
      "CodigoEmpresa;CodigoEstab;ClassifOrgan;CodigoLocalCTB;CodigoCentroCusto;ClassifNivel;CodigoFuncContr");
}
