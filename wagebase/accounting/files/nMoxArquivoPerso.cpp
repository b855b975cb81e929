/*
 * Builds the accounting file whose columns, record kinds, file name and output format come from a
 * user-configured layout. The reader loads the layout and the lookup tables into memory; the
 * constructor turns the layout texts into one ordered field list, and CriarRecords makes a tree of
 * output records from it. While the file is written, the record handlers decide whether a line is
 * due, and PreencherCampo asks PegarValorFormula for the value of each field. These values depend
 * on shared state: the current entry, its current sub-entry, the side (debit or credit) being
 * written and the running line counter. The layout must be loaded before any record is created,
 * and a current entry must be set before any field is evaluated.
 */
#include "wagebase/accounting/files/nMoxArquivoPerso.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/accounting/files/nMoxOGerarArqXlsCtbSapBusinessOne.h"

namespace {

// Raised both when the layout is absent or has a null file name at construction and when the
// output file is configured.
const char* const kMsgNomeArquivo =
    "Problema na configuração do nome do arquivo de geração da contabilização\r\n"
    "Acesse o menu 'Configurações/Layout Arquivo Contabilização' e verifique o campo 'Nome Arquivo'";

// Shared by the two layout queries below, so both must alias the layout table as L. A column added
// here also has to be copied in LerDadosArquivoPerso.
const char* const kColunasLayout =
    "L.NOMEARQ, L.FORMATOARQUIVO, L.TIPOARQ, L.CARACTERDELIMITATOR, L.NATUREZALCTOCREDITO, L.NATUREZALCTODEBITO, "
    "L.NATUREZALCTOPARTIDADOBRADA, L.CONSIDERARRATEIO, L.PARTIDADOBRADA, L.GERARCABSEPARADOLANC, L.LAYOUTCABECALHO, "
    "L.LAYOUTCABECALHOGERENCIAL, L.LAYOUTTRAILLER, L.LAYOUTTRAILLERGERENCIAL, L.LAYOUTRODAPE, L.LAYOUTRODAPEGERENCIAL, "
    "L.QTDECONTASLINHA";

}  // namespace

// Reads everything the generator looks up later, so that filling a field is a map search and not a
// query per line. A layout code other than 0 selects that layout directly; 0 takes the one set in
// the company's configuration. Layout stays empty when no row is found, which the constructor
// refuses.
TDadosArquivoPerso LerDadosArquivoPerso(int codigoEmpresa, int codigoLayout) {
  TDadosArquivoPerso d;
  const pl::Variant emp = pl::VarArrayOf({codigoEmpresa});
  // All the reads below run inside this one read-only transaction, committed once after the last
  // of them.
  pl::TTransacaoRO t;
  auto lay = codigoLayout != 0
                 ? pl::ExecutarSQL(std::string("SELECT ") + kColunasLayout +
                                       " FROM LAYOUTARQCONTABILIZACAO L WHERE L.CODIGOLAYOUTCONTABILIZACAO = :L",
                                   pl::VarArrayOf({codigoLayout}))
                 : pl::ExecutarSQL(std::string("SELECT ") + kColunasLayout +
                                       " FROM LAYOUTARQCONTABILIZACAO L JOIN CFGEMPRESAMOX C ON "
                                       "C.CODIGOLAYOUTCONTABILIZACAO = L.CODIGOLAYOUTCONTABILIZACAO "
                                       "WHERE C.CODIGOEMPRESA = :E",
                                   emp);
  if (!lay->Eof()) {
    TLayoutArqContabil l;
    auto s = [&](const char* c) { return lay->FieldByName(c)->AsString(); };
    auto i = [&](const char* c) { return lay->FieldByName(c)->AsInteger(); };
    // A null name leaves NomeArq unset, and the constructor tells that apart from a name that is
    // present.
    if (!lay->FieldByName("NOMEARQ")->IsNull()) l.NomeArq = s("NOMEARQ");
    l.FormatoArquivo = i("FORMATOARQUIVO");
    l.TipoArq = i("TIPOARQ");
    l.CaracterDelimitator = s("CARACTERDELIMITATOR");
    l.NaturezaLctoCredito = s("NATUREZALCTOCREDITO");
    l.NaturezaLctoDebito = s("NATUREZALCTODEBITO");
    l.NaturezaLctoPartidaDobrada = s("NATUREZALCTOPARTIDADOBRADA");
    l.ConsiderarRateio = i("CONSIDERARRATEIO") != 0;
    l.PartidaDobrada = i("PARTIDADOBRADA") != 0;
    l.GerarCabSeparadoLanc = i("GERARCABSEPARADOLANC");
    l.LayoutCabecalho = s("LAYOUTCABECALHO");
    l.LayoutCabecalhoGerencial = s("LAYOUTCABECALHOGERENCIAL");
    l.LayoutTrailler = s("LAYOUTTRAILLER");
    l.LayoutTraillerGerencial = s("LAYOUTTRAILLERGERENCIAL");
    l.LayoutRodape = s("LAYOUTRODAPE");
    l.LayoutRodapeGerencial = s("LAYOUTRODAPEGERENCIAL");
    l.QtdeContasLinha = i("QTDECONTASLINHA");
    d.Layout = std::move(l);
  }
  // The key is the pair company and establishment. The constructor relies on that order to find
  // the company's first establishment, and PegarValorFormula looks up establishment 1 for the
  // company's own data.
  for (auto c = pl::ExecutarSQL("SELECT E.CODIGOEMPRESA, S.CODIGOESTAB, E.NOMEEMPRESA, S.NOMEESTAB, S.NOMEFANTASIA, "
                                "S.INSCRFEDERAL FROM EMPRESA E JOIN ESTAB S ON S.CODIGOEMPRESA = E.CODIGOEMPRESA "
                                "WHERE E.CODIGOEMPRESA = :E ORDER BY E.CODIGOEMPRESA, S.CODIGOESTAB",
                                emp);
       !c->Eof(); c->Next())
    d.Empresa[{c->FieldByName("CODIGOEMPRESA")->AsInteger(), c->FieldByName("CODIGOESTAB")->AsInteger()}] = {
        c->FieldByName("NOMEEMPRESA")->AsString(), c->FieldByName("NOMEESTAB")->AsString(),
        c->FieldByName("NOMEFANTASIA")->AsString(), c->FieldByName("INSCRFEDERAL")->AsString()};
  // The pair holds the description first and the event type second; PegarDescricaoTipoEvento reads
  // the second.
  for (auto c = pl::ExecutarSQL("SELECT CODIGOEVENTO, DESCREVENTO, TIPOEVENTO FROM EVENTO ORDER BY CODIGOEVENTO");
       !c->Eof(); c->Next())
    d.Eventos[c->FieldByName("CODIGOEVENTO")->AsLargeInt()] = {c->FieldByName("DESCREVENTO")->AsString(),
                                                                c->FieldByName("TIPOEVENTO")->AsInteger()};
  for (auto c = pl::ExecutarSQL("SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, P.NOMEFUNC, P.CPFFUNC FROM FUNCCONTRATO C "
                                "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
                                "WHERE C.CODIGOEMPRESA = :E ORDER BY C.CODIGOEMPRESA, C.CODIGOFUNCCONTR",
                                emp);
       !c->Eof(); c->Next())
    d.Funcionarios[{c->FieldByName("CODIGOEMPRESA")->AsInteger(), c->FieldByName("CODIGOFUNCCONTR")->AsInteger()}] = {
        c->FieldByName("NOMEFUNC")->AsString(), c->FieldByName("CPFFUNC")->AsString()};
  // The inner join drops third parties whose contract type has no row, so their names come out
  // empty.
  for (auto c = pl::ExecutarSQL("SELECT T.CODIGOTERC, T.NOMETERC FROM TERCEIRO T JOIN TIPOCONTRATO C ON "
                                "C.CODIGOTIPOCONTR = T.CODIGOTIPOCONTR ORDER BY T.CODIGOTERC");
       !c->Eof(); c->Next())
    d.Terceiros[c->FieldByName("CODIGOTERC")->AsLargeInt()] = c->FieldByName("NOMETERC")->AsString();
  // Only the other companies linked to this company are loaded; a code outside that link gives an
  // empty name.
  for (auto c = pl::ExecutarSQL("SELECT O.CODIGOOUTEMP, O.NOMEOUTEMP FROM OUTRAEMPRESA O JOIN OUTRAEMPEMP E ON "
                                "E.CODIGOOUTEMP = O.CODIGOOUTEMP WHERE E.CODIGOEMPRESA = :E ORDER BY O.CODIGOOUTEMP",
                                emp);
       !c->Eof(); c->Next())
    d.OutrasEmpresas[c->FieldByName("CODIGOOUTEMP")->AsInteger()] = c->FieldByName("NOMEOUTEMP")->AsString();
  // The chart keeps its description in NOMECONTA; cost centres are not kept
  // per company here.
  for (auto c = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CONTACTB, NOMECONTA FROM PLANOESPEC WHERE CODIGOEMPRESA = :E "
                                "ORDER BY CODIGOEMPRESA, CONTACTB",
                                emp);
       !c->Eof(); c->Next())
    d.PlanoEspec[{c->FieldByName("CODIGOEMPRESA")->AsInteger(), c->FieldByName("CONTACTB")->AsLargeInt()}] =
        c->FieldByName("NOMECONTA")->AsString();
  // The whole table is filed under the requested company because the lookup key is company plus
  // centre. PegarDescricaoCentroCusto searches with the company of the entry, so an entry of a
  // different company finds no description.
  for (auto c = pl::ExecutarSQL("SELECT CODIGOCENTROCUSTO, DESCRCENTROCUSTO FROM CENTROCUSTO ORDER BY CODIGOCENTROCUSTO");
       !c->Eof(); c->Next())
    d.CentroCusto[{codigoEmpresa, c->FieldByName("CODIGOCENTROCUSTO")->AsFloat()}] =
        c->FieldByName("DESCRCENTROCUSTO")->AsString();
  auto cfg = pl::ExecutarSQL("SELECT RATEIOGERENCIAL FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E", emp);
  // Without a configuration row the flag keeps its initial value. It decides in CriarRecords
  // whether managerial detail and footer records exist at all.
  if (!cfg->Eof()) d.RateioGerencial = cfg->FieldByName("RATEIOGERENCIAL")->AsInteger() != 0;
  t.Commit();
  return d;
}

// ---- construction, writer and records --------------------------------------

TnMoxArquivoPerso::TnMoxArquivoPerso(TContabiliza* ctb, pl::TDateTime dataInicial, pl::TDateTime dataFinal,
                                     pl::TDateTime dataLcto, int codigoEmpresa, int codigoPerCalculo, std::string numDoc,
                                     std::string path, pl::TnClientDataSet* curPlanoEspecifico, int codigoLayout,
                                     TFonte fonte)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)),
      FCodigoPerCalculo(codigoPerCalculo),
      FDataIncial(dataInicial),
      FDataFinal(dataFinal),
      FNumDoc(std::move(numDoc)),
      FCurPlanoEspecifico(curPlanoEspecifico) {
  // A caller may supply its own source of data; with none given, the database reader above is
  // used.
  FDados = (fonte ? fonte : LerDadosArquivoPerso)(codigoEmpresa, codigoLayout);
  if (!FDados.Layout || !FDados.Layout->NomeArq) throw pl::Exception(kMsgNomeArquivo);
  FLayout = *FDados.Layout;
  // The smallest key not below (company, 0) is the company's lowest establishment code. With
  // establishments 2 and 5 the result is 2. The company is compared again because lower_bound
  // moves on to the next company when this one has no establishment.
  auto estab = FDados.Empresa.lower_bound({codigoEmpresa, 0});
  if (estab != FDados.Empresa.end() && estab->first.first == codigoEmpresa) FCodigoEstabNome = estab->first.second;
  // The counter holds the number of the line about to be written, so it starts at 1 and is
  // advanced only after a line has been filled.
  FCountReg = 1;
  // Ties each layout text to the kind of record its fields belong to. The Trailler texts describe
  // the detail lines, while the Rodape texts describe the footers.
  const std::pair<const std::string*, pl::TnRegistroLayoutContabil> colunas[] = {
      {&FLayout.LayoutCabecalho, pl::rlcCabecalho},          {&FLayout.LayoutCabecalhoGerencial, pl::rlcCabecalhoGerencial},
      {&FLayout.LayoutTrailler, pl::rlcDetalhe},             {&FLayout.LayoutTraillerGerencial, pl::rlcDetalheGerencial},
      {&FLayout.LayoutRodapeGerencial, pl::rlcRodapeGerencial}, {&FLayout.LayoutRodape, pl::rlcRodape}};
  for (auto& [texto, registro] : colunas) pl::CarregarCampoLayoutContabil(FListaCampo, *texto, FLayout.TipoArq, registro);
  // CriarCampos adds columns in list order, so the list has to be sorted before any record is
  // created.
  pl::TOrdernarListaLayoutContabil(FListaCampo);
  FNomeLeiaute = "personalizado";
  // Comes after the layout and the field list are ready, since the record building of this class
  // reads both.
  Inicializar();
  // Whether the run has managerial sub-entries is judged by the first entry alone.
  const bool temGer = FCtb->GetLctCtb(0).GetLctGerCount() > 0;
  auto preenchido = [](const std::string& s) { return !pl::Trim(s).empty(); };
  // Total shown by the CONTADORTOTALLCTO field, worked out before any line is written: one for
  // each header or footer with text, plus the number of entries. A header, a footer, no managerial
  // texts and 10 entries give 12. The managerial header and footer count only if the first entry
  // has sub-entries.
  FCountRegTotal = (preenchido(FLayout.LayoutCabecalho) ? 1 : 0) +
                   (temGer && preenchido(FLayout.LayoutCabecalhoGerencial) ? 1 : 0) +
                   (temGer && preenchido(FLayout.LayoutRodapeGerencial) ? 1 : 0) +
                   (preenchido(FLayout.LayoutRodape) ? 1 : 0) + FCtb->Count();
}

TnMoxArquivoPerso::~TnMoxArquivoPerso() = default;

void TnMoxArquivoPerso::Executar() {
  if (!FDados.Layout) return;
  TnGeneratorArqBase::Executar();
}

// Empty unless the layout asks for the header in a file of its own, as only then is that second
// generator created.
std::string TnMoxArquivoPerso::FileNameCab() const { return FGeneratorCab ? FGeneratorCab->GetFileName() : ""; }

// The base settings go first so that the layout's format, separator, folder and name replace them.
void TnMoxArquivoPerso::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  ConfigurarArquivo(*gerador, "");
}

// Used for the main file and for the separate header file, which differ only in the suffix. The
// suffix goes before the extension: a built name X with suffix CAB in format 0 becomes XCAB.txt,
// so the two files do not overwrite each other.
void TnMoxArquivoPerso::ConfigurarArquivo(pl::TGeneratorFile& gerador, const std::string& sufixo) {
  gerador.SetOutputKind(FLayout.FormatoArquivo);
  // Only layout type 2 uses a delimiter, and there a stored "~" means that none is written.
  gerador.SetSeparator(FLayout.TipoArq == 2 && FLayout.CaracterDelimitator != "~" ? FLayout.CaracterDelimitator : "");
  const char* ext = FLayout.FormatoArquivo == 0 ? "txt" : FLayout.FormatoArquivo == 1 ? "xml"
                                                      : FLayout.FormatoArquivo == 2 ? "xls" : "";
  if (!FLayout.NomeArq) throw pl::Exception(kMsgNomeArquivo);
  pl::TNomeArquivo nome;
  nome.SetCodigoEmpresa(FCodigoEmpresa);
  nome.SetCodigoEstab(FCodigoEstabNome);
  // The period used in the file name comes from the start date of the run, not from the posting
  // date.
  nome.SetCompet(FDataIncial);
  nome.SetCfgNome(*FLayout.NomeArq);
  gerador.SetPath(FPath);
  gerador.SetFileName(nome.MontarNomeArquivo() + sufixo + "." + ext);
}

std::string TnMoxArquivoPerso::PegarDescrRegistro(pl::TnRegistroLayoutContabil registro) {
  switch (registro) {
    case pl::rlcCabecalho: return "Cabecalho";
    case pl::rlcCabecalhoGerencial: return "CabecalhoGerencial";
    case pl::rlcDetalhe: return "Detalhe";
    case pl::rlcDetalheGerencial: return "DetalheGerencial";
    case pl::rlcRodapeGerencial: return "RodapeGerencial";
    case pl::rlcRodape: return "Rodape";
  }
  return {};
}

namespace {
// The sequence keeps the names unique when a layout uses the same field twice: Conta at positions
// 3 and 7 gives Conta|3 and Conta|7.
std::string NomeColuna(const pl::TConfigCampoLayoutContabil& c) { return c.Campo + "|" + std::to_string(c.Sequencia); }

// Free texts are cut to their width; codes, accounts, numbers and dates are
// refused when longer.
bool TextoLivre(const pl::TConfigCampoLayoutContabil& c) {
  // The comparison is by prefix and ignores case, so DescricaoConta and NomeFuncionario both count
  // as free text.
  const std::string k = pl::UpperCase(c.Campo);
  for (const char* p : {"DESCR", "NOME", "RAZAOSOCIAL", "CLASSIFORGAN"})
    if (k.rfind(p, 0) == 0) return true;
  // A fixed value without a field code is free text too; one that carries a code follows the rule
  // of that code.
  return !c.ValorFixo.empty() && c.Campo.empty();
}
}  // namespace

// Creates the output record of one kind under the given parent, or at the top level when the
// parent is null. The record is made only when the first field of that kind turns up, so a layout
// without such fields gives nullptr, and callers must test for it.
pl::TRecord* TnMoxArquivoPerso::CriarCampos(pl::TGeneratorFile& gerador, pl::TRecord* pai,
                                            pl::TnRegistroLayoutContabil registro) {
  pl::TRecord* rec = nullptr;
  for (const auto& c : FListaCampo) {
    if (c->Registro != registro) continue;
    if (!rec) {
      rec = (pai ? pai->GetRecords() : gerador.GetRecords()).CreateRecord(PegarDescrRegistro(registro));
    }
    pl::TColuna* col;
    // In XML the column's name is the element's: the field code (a fixed
    // value without code: "Valor" and its sequence).
    const std::string nome = FLayout.FormatoArquivo != 1 ? NomeColuna(*c)
                             : !c->Campo.empty()        ? c->Campo
                                                        : "Valor" + std::to_string(c->Sequencia);
    // Types 3 and 4 are the date types; PreencherCampo makes the same test, and the two must agree
    // because it sets these columns as dates.
    if (c->TipoDado == 3 || c->TipoDado == 4) {
      col = rec->CreateFieldToDate(nome, c->FormatoData, c->Tamanho, true);
      // Dates are filled with zeros whatever fill character the layout names; only a missing fill
      // character turns the filling off.
      col->SetFillChar(c->CaracterPreenchimento == '\0' ? '\0' : '0');
    } else {
      // A quoted, right-aligned field of type 6 gets one more position: width 10 becomes 11.
      // PosProcessar still works with the width of the layout.
      const int largura = c->TipoDado == 6 && c->Aspas != 0 && c->Alinhamento == 1 ? c->Tamanho + 1 : c->Tamanho;
      col = rec->CreateFieldToString(nome, largura, c->CaracterPreenchimento,
                                     static_cast<pl::TAlignment>(c->Alinhamento), true, false);
      if (!TextoLivre(*c)) Recusa(col);
    }
    // Remembers the column of each field by the field's address, so the field objects must live as
    // long as the records. XML column names carry no sequence and cannot be found through
    // NomeColuna.
    FColunas[c.get()] = col;
  }
  return rec;
}

// Nests the records as header, detail, managerial header, managerial detail and managerial footer,
// with the general footer also under the header. When a level has no fields in the layout, the
// next one hangs on the nearest level above it.
void TnMoxArquivoPerso::CriarRecords(pl::TRecord*) {
  pl::TRecord* h = nullptr;
  if (FLayout.GerarCabSeparadoLanc == 1) {
    FGeneratorCab = pl::FDefaulGeneratorClass();
    ConfigurarArquivo(*FGeneratorCab, "CAB");
    pl::TRecord* raiz = FGeneratorCab->GetRecords().CreateRecord("1");
    // The root only carries the header record and is not written itself.
    raiz->SetGravar(false);
    if (pl::TRecord* cab = CriarCampos(*FGeneratorCab, raiz, pl::rlcCabecalho)) {
      cab->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool& skip) { OnNeedDataArq(r, pl::rlcCabecalho, skip); });
      // Headers and footers have no data set to walk, so they report no further data after their
      // single pass.
      cab->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
      if (FCtb && FCtb->Count() > 0) {  // an empty container is refused right after
        // Field values are read from the current entry, and no entry is current yet while records
        // are being built. The separate header therefore takes its values from the first entry,
        // and its file is written right here. Its line also takes a number from the running
        // counter.
        FLctoCtb = &FCtb->GetLctCtb(0);
        FGeneratorCab->Execute();
      }
    }
  } else {
    h = CriarCampos(*FGeneratorFile, nullptr, pl::rlcCabecalho);
    if (h) {
      h->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool& skip) { OnNeedDataArq(r, pl::rlcCabecalho, skip); });
      h->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
    }
  }
  pl::TRecord* d = CriarCampos(*FGeneratorFile, h, pl::rlcDetalhe);
  if (d) {
    d->SetOnProcess([this](pl::TFilerFile* s, pl::TRecord* r, bool& skip) { ProcessaRecordLctoCtb(s, r, skip); });
    d->SetOnMoreData([this](pl::TFilerFile* s, pl::TRecord* r, bool& more) { MoreDataLctoCtb(s, r, more); });
    FRecordLctoCtb = d;
  } else {
    // Without detail fields the managerial records hang on the header, or stand at the top level
    // if there is no header either.
    d = h;
  }
  // The managerial header depends only on the layout having fields for it, while the detail and
  // footer below also need the company's apportionment flag.
  pl::TRecord* g = CriarCampos(*FGeneratorFile, d, pl::rlcCabecalhoGerencial);
  if (g) {
    g->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool& skip) { OnNeedDataHeaderGer(r, skip); });
    g->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
  }
  if (FDados.RateioGerencial) {
    auto detalheGer = [this](pl::TRecord* pai) {
      pl::TRecord* r = CriarCampos(*FGeneratorFile, pai, pl::rlcDetalheGerencial);
      if (r) {
        r->SetOnProcess([this](pl::TFilerFile* s, pl::TRecord* x, bool& skip) { ProcessaRecordLctoGer(s, x, skip); });
        r->SetOnMoreData([this](pl::TFilerFile* s, pl::TRecord* x, bool& more) { MoreDataLctoGer(s, x, more); });
        FRecordLctoGer = r;
      }
      return r;
    };
    if (g) {
      pl::TRecord* dg = detalheGer(g);
      if (pl::TRecord* rg = CriarCampos(*FGeneratorFile, dg ? dg : g, pl::rlcRodapeGerencial)) {
        rg->SetOnProcess(
            [this](pl::TFilerFile*, pl::TRecord* r, bool& skip) { OnNeedDataArq(r, pl::rlcRodapeGerencial, skip); });
        rg->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
      }
    } else {
      detalheGer(d);
    }
  }
  // The footer hangs on the header record, so it is created only when the header is part of this
  // same file.
  if (h) {
    if (pl::TRecord* r = CriarCampos(*FGeneratorFile, h, pl::rlcRodape)) {
      r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* x, bool& skip) { OnNeedDataArq(x, pl::rlcRodape, skip); });
      r->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
    }
  }
}

// ---- handlers ----------------------------------------------------------------

void TnMoxArquivoPerso::PreencherRegistro(pl::TRecord* rec, pl::TnRegistroLayoutContabil registro) {
  for (const auto& c : FListaCampo)
    if (c->Registro == registro) PreencherCampo(rec, *c);
}

// Fills a header or footer record, and skips it when the layout has no field of that kind. The
// counter moves after the filling, so a counter field shows the number of its own line.
void TnMoxArquivoPerso::OnNeedDataArq(pl::TRecord* rec, pl::TnRegistroLayoutContabil registro, bool& skip) {
  skip = true;
  for (const auto& c : FListaCampo)
    if (c->Registro == registro) {
      skip = false;
      PreencherCampo(rec, *c);
    }
  if (!skip) FCountReg += 1;
}

void TnMoxArquivoPerso::OnNeedDataHeaderGer(pl::TRecord* rec, bool& skip) {
  // The managerial header is written if either test holds: the current side has a sub-entry or an
  // apportioned debit, or there is still an account to generate. It is skipped only when both
  // fail.
  skip = !((TemLctoGer(GetContaAtual()) && Ger() && Ger()->TipoConta == GetContaAtual()) || TemLancamentoCCDebito(true));
  if (!skip || ContaASerGeradaExiste()) {
    skip = false;
    PreencherRegistro(rec, pl::rlcCabecalhoGerencial);
    FCountReg += 1;
  }
}

// Applies the layout's accounts per line. With 1, each entry goes through the two-record control.
// With 3, only an entry lacking one of its accounts does, so debit 1101 with credit 2101 stays on
// one line. With 2, both accounts share the line and nothing is split.
void TnMoxArquivoPerso::ControlarPartida() {
  switch (FLayout.QtdeContasLinha) {
    case 1: ControlaPartidaDobradaEmDoisRegistros(); break;
    case 3:
      if (!(FLctoCtb->ContaDebito > 0 && FLctoCtb->ContaCredito > 0)) ControlaPartidaDobradaEmDoisRegistros();
      break;
    default: break;
  }
}

// The running line counter advances once for every line written, the
// accounting detail lines included.
void TnMoxArquivoPerso::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  // The split control runs for a skipped entry as well, so both paths call it exactly once per
  // pass.
  if (skip) {
    ControlarPartida();
    return;
  }
  // Settled before the tests below, because they and the field values ask for the side being
  // written.
  ControlarPartida();
  rec->SetGravar(ContaASerGeradaExiste());
  // Without double entry in the layout, a side that has managerial sub-entries gets no plain
  // detail line; its amounts are left to the managerial lines. Only the writing is turned off, and
  // skip stays false. A line held back here is neither filled nor counted.
  if (rec->Gravar() && !FLayout.PartidaDobrada)
    rec->SetGravar(!(TemLctoGer(GetContaAtual()) || TemLancamentoCCDebito(true)));
  if (!rec->Gravar()) return;
  PreencherRegistro(rec, pl::rlcDetalhe);
  FCountReg += 1;
}

void TnMoxArquivoPerso::ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(sender, rec, skip);
  if (skip) return;
  // The layout can turn the managerial lines off even where the company apportions.
  skip = !FLayout.ConsiderarRateio;
  if (skip) return;
  // The current sub-entry must belong to the side being written. The exception is an apportioned
  // debit on a line that shows both accounts, which TemLancamentoCCDebito recognises while the
  // side is credit.
  skip = !((TemLctoGer(GetContaAtual()) && Ger() && Ger()->TipoConta == GetContaAtual()) || TemLancamentoCCDebito(true));
  if (skip) return;  // a line not written is neither filled nor counted
  for (const auto& c : FListaCampo)
    if (c->Registro == pl::rlcDetalheGerencial) {
      PreencherCampo(rec, *c);
      // A field that brings an additional line uses up a number of its own, and fields after it
      // already see the higher count. A record with two such fields advances the counter by 3 in
      // all.
      if (c->LinhaAdicional) FCountReg += 1;
    }
  FCountReg += 1;
}

// ---- predicates ----------------------------------------------------------------

const TContabilizaLctGer* TnMoxArquivoPerso::Ger() const {
  // Only a sub-entry of the current entry counts as current.
  if (!FLctoCtb || !FLctoGer || FLctoCtb->GetLctGerCount() == 0) return nullptr;
  return FLctoGer;
}

// Tells whether the line shows the debit part. Lines with two accounts always do, whatever the
// current side, as do mode 3 lines with both accounts filled; otherwise the side decides. The
// credit test below looks at the side alone, so on a two-account line both can be true at once.
bool TnMoxArquivoPerso::PegarValorLctoDebito() const {
  if (FLayout.QtdeContasLinha == 2) return true;
  if (FLayout.QtdeContasLinha == 3 && ContaDebito > 0 && ContaCredito > 0) return true;
  return GetContaAtual() == tcDebito;
}

bool TnMoxArquivoPerso::PegarValorLctoCredito() const { return GetContaAtual() == tcCredito; }

bool TnMoxArquivoPerso::TemConfigGerencialCCDebito() const {
  const TContabilizaLctGer* g = Ger();
  return g && g->RateioGerencial && g->RateioGerencialDeb;
}

// Unlike the debit test above, this one also requires the credit side to be current.
bool TnMoxArquivoPerso::TemConfigGerencialCCCredito() const {
  const TContabilizaLctGer* g = Ger();
  return g && g->RateioGerencial && g->RateioGerencialCred && GetContaAtual() == tcCredito;
}

// Tells whether the apportioned debit belongs on this line. On the credit side it holds when the
// line also shows the debit and only the debit is apportioned: mode 2 with the debit flag set and
// the credit flag clear gives true for either argument. On the debit side it holds only when flag
// is false, so passing true limits the test to the combined lines.
bool TnMoxArquivoPerso::TemLancamentoCCDebito(bool flag) const {
  if (PegarValorLctoDebito() && TemConfigGerencialCCDebito() && !TemConfigGerencialCCCredito() &&
      GetContaAtual() == tcCredito)
    return true;
  return GetContaAtual() == tcDebito && TemConfigGerencialCCDebito() && !flag;
}

// ---- values ----------------------------------------------------------------------

std::string TnMoxArquivoPerso::Formatar(double x, const pl::TConfigCampoLayoutContabil& campo) const {
  // At least two decimals are used, even if the layout asks for fewer. The pattern has no
  // thousands separator, so the only comma is the decimal one and can be replaced by the layout's
  // own: 1234.5 with "." gives 1234.50.
  const std::string padrao = "#0." + std::string(static_cast<std::size_t>(std::max(2, campo.Decimais)), '0');
  pl::TFormatSettings fs;
  fs.DecimalSeparator = ',';
  return pl::StringReplace(pl::FormatFloat(padrao, x, fs), ",", campo.SeparadorDecimal, pl::rfReplaceAll);
}

// With one account per line, the debit account is blank on the credit line. A zero account also
// gives empty text, not "0", so that the field's default value can take its place. The credit
// version mirrors this.
pl::Variant TnMoxArquivoPerso::PegarContaDebito() const {
  if (FLayout.QtdeContasLinha == 1 && GetContaAtual() == tcCredito) return pl::Variant("");
  return ContaDebito == 0 ? pl::Variant("") : pl::Variant(static_cast<long long>(std::llround(ContaDebito)));
}

pl::Variant TnMoxArquivoPerso::PegarContaCredito() const {
  if (FLayout.QtdeContasLinha == 1 && GetContaAtual() == tcDebito) return pl::Variant("");
  return ContaCredito == 0 ? pl::Variant("") : pl::Variant(static_cast<long long>(std::llround(ContaCredito)));
}

std::string TnMoxArquivoPerso::PegarNaturLcto() const {
  const bool debito = GetContaAtual() == tcDebito;
  switch (FLayout.QtdeContasLinha) {
    case 3:
      // Both tests hold only on the credit side of an entry with both accounts; that line gets the
      // double-entry text. Other mode 3 lines take the text of their side.
      if (PegarValorLctoDebito() && PegarValorLctoCredito()) return FLayout.NaturezaLctoPartidaDobrada;
      return debito ? FLayout.NaturezaLctoDebito : FLayout.NaturezaLctoCredito;
    case 1: return debito ? FLayout.NaturezaLctoDebito : FLayout.NaturezaLctoCredito;
    case 2: return FLayout.NaturezaLctoPartidaDobrada;
    default: return {};
  }
}

// Picks the one account a line stands for when the field does not name a side. In mode 3 with both
// accounts filled it is the debit account, unless the field is the credit description. The code is
// compared in its mixed case, which is why callers pass campo.Campo and not the upper-cased key.
double TnMoxArquivoPerso::PegarConta(const std::string& codigo) const {
  if (FLayout.QtdeContasLinha == 3) {
    if (ContaDebito > 0 && ContaCredito > 0) {
      if (codigo == "DescricaoContaCredito") return ContaCredito;
      return ContaDebito;
    }
    return ContaDebito > 0 ? ContaDebito : ContaCredito;
  }
  // In the other modes the text of the entry's nature decides: exactly "D" prefers the debit
  // account, and anything else prefers the credit one. Either way the opposite account is used if
  // the preferred one is not above 0.
  if (PegarNaturLcto() == "D") return ContaDebito > 0 ? ContaDebito : ContaCredito;
  return ContaCredito > 0 ? ContaCredito : ContaDebito;
}

std::string TnMoxArquivoPerso::PegarDescricaoConta(const std::string& codigo) const {
  auto it = FDados.PlanoEspec.find({FLctoCtb->CodigoEmpresa, static_cast<std::int64_t>(std::llround(PegarConta(codigo)))});
  // An unknown account and a blank description both give empty text, which PegarValorFormula then
  // replaces with the default of the field.
  if (it == FDados.PlanoEspec.end() || pl::Trim(it->second).empty()) return {};
  return it->second;
}

std::string TnMoxArquivoPerso::PegarDescricaoCentroCusto() const {
  const TContabilizaLctGer* g = Ger();
  if (!g) return {};
  auto it = FDados.CentroCusto.find({FLctoCtb->CodigoEmpresa, g->CodigoCentroCusto});
  if (it == FDados.CentroCusto.end() || pl::Trim(it->second).empty()) return {};
  return it->second;
}

std::string TnMoxArquivoPerso::PegarDescricaoTipoEvento() const {
  // A description carried by the entry itself wins over the event table.
  if (!FLctoCtb->TipoEventoDesc.empty()) return FLctoCtb->TipoEventoDesc;
  auto it = FDados.Eventos.find(FLctoCtb->CodigoEvento);
  if (it == FDados.Eventos.end()) return {};
  // Codes above 4999 are "Outro" whatever their type: event 5000 with type 1 gives Outro, while
  // event 4999 with type 1 gives Provento. The event must exist in the table in both cases.
  if (FLctoCtb->CodigoEvento > 4999) return "Outro";
  switch (it->second.second) {
    case 1:
    case 2: return "Provento";
    case 3: return "Desconto";
    case 4:
    case 5:
    case 6: return "Outro";
    default: return {};
  }
}

// Gives the final value of a field for the current entry and sub-entry. The first branch that sets
// v decides; if none does, the value is empty. Defaults are applied next and quotes last. The
// current entry must be set, since it is dereferenced at once, whereas the sub-entry may be null.
pl::Variant TnMoxArquivoPerso::PegarValorFormula(const pl::TConfigCampoLayoutContabil& campo) {
  using pl::Variant;
  const TContabilizaLctCtb& e = *FLctoCtb;
  const TContabilizaLctGer* g = Ger();
  const std::string k = pl::UpperCase(campo.Campo);
  const bool deb = PegarValorLctoDebito(), cre = PegarValorLctoCredito();
  const bool credito = GetContaAtual() == tcCredito;
  // The company's own registration number and name are those of its establishment 1; without that
  // establishment the fields are empty.
  auto estab1 = [&]() -> const TDadosArquivoPerso::TEstab* {
    auto it = FDados.Empresa.find({e.CodigoEmpresa, 1});
    return it == FDados.Empresa.end() ? nullptr : &it->second;
  };
  // The credit prefix goes only on positive amounts of the credit side: with prefix "-", 150
  // becomes -150,00 on a credit line and 150,00 on a debit line.
  auto valorComPrefixo = [&](double x) {
    std::string s = Formatar(x, campo);
    return x > 0 && credito ? campo.PrefixoCredito + s : s;
  };
  // A false condition leaves v empty. The later tests compare other codes, so the field ends as
  // empty text and receives its default.
  auto se = [&](bool cond, auto&& f) -> std::optional<Variant> {
    if (!cond) return std::nullopt;
    return Variant(f());
  };
  std::optional<Variant> v;
  // A fixed value wins even when the field also has a code.
  if (!campo.ValorFixo.empty()) v = Variant(campo.ValorFixo);
  else if (k == "PCODIGOPERCALCULO") v = Variant(FCodigoPerCalculo);
  else if (k == "PDATAINICIAL") v = Variant::FromDate(FDataIncial);
  else if (k == "PDATAFINAL") v = Variant::FromDate(FDataFinal);
  else if (k == "PCOMPET") v = Variant::FromDate(pl::StartOfTheMonth(FDataLcto));
  else if (k == "PDATALACTO") v = Variant::FromDate(FDataLcto);
  else if (k == "PNUMEROLOTE") v = Variant(FNumDoc);
  else if (k == "CODIGOEMPRESA") v = Variant(e.CodigoEmpresa);
  else if (k == "CNPJEMPRESA") v = Variant(estab1() ? pl::LimparStrToInteger(estab1()->InscrFederal) : std::string());
  else if (k == "CNPJEMPRESAFORMATADO") v = Variant(estab1() ? estab1()->InscrFederal : std::string());
  else if (k == "RAZAOSOCIALEMP") v = Variant(estab1() ? estab1()->NomeEmpresa : std::string());
  else if (k == "CODIGOESTAB") v = Variant(e.CodigoEstab);
  else if (k == "CNPJESTAB") v = Variant(static_cast<long long>(e.InscrFederal));
  else if (k == "CNPJESTABFORMATADO") v = Variant(pl::FormatarInscrFederal(1, std::to_string(e.InscrFederal)));
  else if (k == "RAZAOSOCIALESTAB") {
    auto it = FDados.Empresa.find({e.CodigoEmpresa, e.CodigoEstab});
    v = Variant(it == FDados.Empresa.end() ? std::string() : it->second.NomeEstab);
  } else if (k == "CONTADEBITO") v = PegarContaDebito();
  else if (k == "CONTACREDITO") v = PegarContaCredito();
  // The description fields appear only if their own account is filled; otherwise the default
  // applies.
  if (!v && k == "DESCRICAOCONTADEBITO") v = se(ContaDebito > 0, [&] { return PegarDescricaoConta(campo.Campo); });
  if (!v && k == "DESCRICAOCONTACREDITO") v = se(ContaCredito > 0, [&] { return PegarDescricaoConta(campo.Campo); });
  if (!v) {
    if (k == "CODIGOEVENTO") v = Variant(static_cast<long long>(e.CodigoEvento));
    else if (k == "CODIGOFUNCIONARIO") v = e.CodigoFuncContr > 0 ? Variant(e.CodigoFuncContr) : Variant("");
    else if (k == "NOMEFUNCIONARIO" || k == "CPFFUNCIONARIO") {
      auto it = FDados.Funcionarios.find({e.CodigoEmpresa, e.CodigoFuncContr});
      std::string s;
      // The employee code must be above 0 as well as present in the map; otherwise name and
      // document number stay empty.
      if (e.CodigoFuncContr > 0 && it != FDados.Funcionarios.end()) {
        if (k == "NOMEFUNCIONARIO") s = it->second.first;
        else s = campo.Formatado ? pl::FormatarInscrFederal(0, pl::LimparStrToInteger(it->second.second))
                                 : pl::LimparStrToInteger(it->second.second);
      }
      v = Variant(s);
    } else if (k == "CODIGOTERCEIRO") v = e.CodigoTerceiro > 0 ? Variant(static_cast<long long>(e.CodigoTerceiro)) : Variant("");
    else if (k == "NOMETERCEIRO") {
      auto it = FDados.Terceiros.find(e.CodigoTerceiro);
      v = Variant(e.CodigoTerceiro > 0 && it != FDados.Terceiros.end() ? it->second : std::string());
    } else if (k == "CODIGOOUTRAEMPLCTO") v = e.CodigoOutraEmpLcto > 0 ? Variant(e.CodigoOutraEmpLcto) : Variant("");
    else if (k == "RAZAOSOCIALOUTRAEMPLCTO") {
      auto it = FDados.OutrasEmpresas.find(e.CodigoOutraEmpLcto);
      v = Variant(e.CodigoOutraEmpLcto > 0 && it != FDados.OutrasEmpresas.end() ? it->second : std::string());
    } else if (k == "ORIGEMLANCAMENTO") {
      v = Variant(e.OrigemLctContabil == 1 ? "Funcionario" : e.OrigemLctContabil == 2 ? "Terceiro"
                  : e.OrigemLctContabil == 3 ? "Outra Empresa" : "");
    } else if (k == "TABELACTBDEBITO") v = Variant(e.TipoTabelaCtbDebito);
    else if (k == "TABELACTBCREDITO") v = Variant(e.TipoTabelaCtbCredito);
    else if (k == "TIPOEVENTO") v = Variant(PegarDescricaoTipoEvento());
    else if (k == "DESCRICAOEVENTO") {
      auto it = FDados.Eventos.find(e.CodigoEvento);
      v = Variant(it == FDados.Eventos.end() ? std::string() : it->second.first);
    } else if (k == "DESCRICAOCONTA") v = Variant(PegarDescricaoConta(campo.Campo));
    else if (k == "CONTA") v = Variant(static_cast<long long>(std::llround(PegarConta(campo.Campo))));
    else if (k == "NATURLCTO") v = Variant(PegarNaturLcto());
  }
  if (!v && k == "NATURLCTODEB") v = se(deb, [&] { return FLayout.NaturezaLctoDebito; });
  if (!v && k == "NATURLCTOCRED") v = se(cre, [&] { return FLayout.NaturezaLctoCredito; });
  if (!v && k == "VALORLCTODEBITO") v = Variant(deb && e.ValorLcto > 0 ? Formatar(e.ValorLcto, campo) : std::string());
  if (!v && k == "VALORLCTOCREDITO")
    v = se(cre, [&] { return campo.PrefixoCredito + (e.ValorLcto > 0 ? Formatar(e.ValorLcto, campo) : std::string()); });
  if (!v && k == "VALORLCTO") v = Variant(valorComPrefixo(e.ValorLcto));
  if (!v && k == "CODIGOHIST") v = Variant(e.CodigoHist);
  if (!v && k == "CODIGOHISTCREDITO") v = se(cre, [&] { return e.CodigoHist; });
  if (!v && k == "CODIGOHISTDEBITO") v = se(deb, [&] { return e.CodigoHist; });
  if (!v && k == "DESCRHIST") v = Variant(e.ComplHist);
  if (!v && k == "DESCRHISTCREDITO") v = se(cre, [&] { return e.ComplHist; });
  if (!v && k == "DESCRHISTDEBITO") v = se(deb, [&] { return e.ComplHist; });
  // On a line that shows the debit part the debit classification is used, so two-account lines
  // always give that one here.
  if (!v && k == "CLASSIFCONTA") v = Variant(deb ? e.ClassifContaDebito : e.ClassifContaCredito);
  if (!v && k == "CLASSIFCONTACREDITO") v = se(cre, [&] { return e.ClassifContaCredito; });
  if (!v && k == "CLASSIFCONTADEBITO") v = se(deb, [&] { return e.ClassifContaDebito; });
  if (!v && k == "CLASSIFCONTAFORMATADO")
    v = Variant(PegarClassifContaPlano(FCurPlanoEspecifico,
                                       static_cast<double>(deb ? e.ContaDebito : e.ContaCredito)));
  if (!v && k == "CLASSIFCONTACREDITOFORMATADO")
    v = se(cre, [&] { return PegarClassifContaPlano(FCurPlanoEspecifico, ContaCredito); });
  if (!v && k == "CLASSIFCONTADEBITOFORMATADO")
    v = se(deb, [&] { return PegarClassifContaPlano(FCurPlanoEspecifico, ContaDebito); });
  if (!v && k == "CODIGOOUTEMP") v = Variant(e.CodigoOutEmp);
  if (!v && k == "CODIGOLOCALCTB")
    v = e.CodigoLocalCtb > 0 ? Variant(static_cast<long long>(e.CodigoLocalCtb)) : Variant("");
  if (!v && k == "DESCRLOCALCTB") v = Variant(e.DescrLocalCtb);
  if (!v && k == "NIVELLCTOCONTA") v = Variant(static_cast<int>(e.NivelLctoConta));
  if (!v && k == "TABELACONTABIL") v = Variant(static_cast<long long>(e.CodigoTabCtb));
  if (!v && k == "CLASSIFORGAN") v = Variant(e.ClassifOrgan);
  if (!v && k == "NATURLCTOCC")
    v = se(g != nullptr, [&] { return g->NaturLcto == 1 ? FLayout.NaturezaLctoDebito : FLayout.NaturezaLctoCredito; });
  // Besides the side, the sub-entry must be apportioned for the debit. The field without a side
  // suffix, further down, needs only a current sub-entry.
  if (!v && k == "CODIGOCENTROCUSTODEBITO")
    v = se(deb && TemLancamentoCCDebito(false) && g, [&] { return g->CodigoCentroCusto; });
  if (!v && k == "CODIGOCENTROCUSTOCREDITO")
    v = se(cre && TemConfigGerencialCCCredito() && g, [&] { return g->CodigoCentroCusto; });
  if (!v && k == "CODIGOCENTROCUSTO") v = se(g != nullptr, [&] { return g->CodigoCentroCusto; });
  auto valorGer = [&] { return g ? Formatar(g->ValorLcto, campo) : std::string(); };
  if (!v && k == "VALORLCTOCCDEBITO") v = se(TemLancamentoCCDebito(false), valorGer);
  if (!v && k == "VALORLCTOCCCREDITO")
    v = se(TemConfigGerencialCCCredito(), [&] { return campo.PrefixoCredito + valorGer(); });
  // Gives the sub-entry's amount where the side is apportioned and the full amount of the entry
  // elsewhere. For an entry of 1000 with a sub-entry of 300, the line shows 300 if apportioned and
  // 1000 if not.
  if (!v && k == "VALORLCTOCC") {
    if (credito) {
      const double x = TemConfigGerencialCCCredito() && g ? g->ValorLcto : e.ValorLcto;
      v = Variant(valorComPrefixo(x));
    } else {
      const double x = TemLancamentoCCDebito(false) && g ? g->ValorLcto : e.ValorLcto;
      v = Variant(Formatar(x, campo));
    }
  }
  if (!v && k == "CLASSIFCENTROCUSTO") v = Variant(g ? g->ClassifCentroCusto : std::string());
  if (!v && k == "DESCRICAOCENTROCUSTODEBITO") v = se(TemLancamentoCCDebito(false), [&] { return PegarDescricaoCentroCusto(); });
  if (!v && k == "DESCRICAOCENTROCUSTOCREDITO")
    v = se(TemConfigGerencialCCCredito(), [&] { return PegarDescricaoCentroCusto(); });
  if (!v && k == "DESCRICAOCENTROCUSTO") v = Variant(PegarDescricaoCentroCusto());
  if (!v && k == "PERCENTUALCENTROCUSTO") v = Variant(g ? Formatar(g->PercentualCentroCusto, campo) : std::string());
  if (!v && k == "PERCENTUALCENTROCUSTODEBITO")
    v = se(TemLancamentoCCDebito(false), [&] {
      // The sub-entry must also carry the matching sign: NaturLcto 1 for the debit percentage and
      // -1 for the credit one below. A mismatch gives empty text and so the default.
      return g && ContaDebito > 0 && g->NaturLcto == 1 ? Formatar(g->PercentualCentroCusto, campo) : std::string();
    });
  if (!v && k == "PERCENTUALCENTROCUSTOCREDITO")
    v = se(TemConfigGerencialCCCredito(), [&] {
      return g && ContaCredito > 0 && g->NaturLcto == -1 ? Formatar(g->PercentualCentroCusto, campo) : std::string();
    });
  // Read before the handler advances the counter, so it is the number of the line being filled.
  if (!v && k == "CONTADORDELCTO") v = Variant(FCountReg);
  if (!v && k == pl::UpperCase(pl::NomeOperacaoLayoutPerso(pl::TnOperacaoLayoutPerso::olpVazio))) v = Variant("");
  if (!v && k == "CONTADORTOTALLCTO") v = Variant(FCountRegTotal);
  if (!v && k == "INDICADORNIVELCONTACONTABIL") v = Variant(GetContaAtual() == tcDebito ? "1" : "2");

  Variant valor = v ? *v : Variant("");
  // Defaults.
  std::string texto = pl::VarToStr(valor);
  // A cost centre of 0 means that there is none, so it is replaced like an empty value. The text
  // is taken again afterwards because the default may itself be empty.
  if ((k == "CODIGOCENTROCUSTO" || k == "CODIGOCENTROCUSTODEBITO" || k == "CODIGOCENTROCUSTOCREDITO") && texto == "0")
    valor = Variant(campo.ValorPadrao);
  texto = pl::VarToStr(valor);
  if (texto.empty() || (k == "CODIGOEVENTO" && texto == "0") || (k == "DESCRICAOEVENTO" && e.CodigoEvento == 0))
    valor = Variant(campo.ValorPadrao);
  // Unquoted values keep their type, which lets PreencherCampo set a date directly. Quoting turns
  // the value into text.
  if (campo.Aspas == 0) return valor;
  return Variant(PosProcessar(pl::VarToStr(valor), campo));
}

// Quotes: the fixed-position layouts fill the text to its width first; the
// quotes then take the place of the filling (a text short enough keeps all
// its characters).
std::string TnMoxArquivoPerso::PosProcessar(std::string texto, const pl::TConfigCampoLayoutContabil& campo) const {
  // Only fixed-position layouts (type 1) fill here. Width 10 and the left-aligned text 1234567
  // give the text plus three blanks.
  if (FLayout.TipoArq == 1 && campo.Tamanho > 0 && pl::Length(texto) < campo.Tamanho) {
    const auto falta = static_cast<std::size_t>(campo.Tamanho - pl::Length(texto));
    const char f = campo.CaracterPreenchimento == '\0' ? ' ' : campo.CaracterPreenchimento;
    if (campo.Alinhamento == 1) texto = std::string(falta, f) + texto;
    else if (campo.Alinhamento == 2) texto = std::string(falta / 2, f) + texto + std::string(falta - falta / 2, f);
    else texto += std::string(falta, f);
  }
  const std::string q = campo.Aspas == 1 ? "'" : "\"";
  const int n = pl::Length(texto);
  // The quotes fit without cutting when at least two positions are free, or when the field has no
  // width limit.
  if (campo.Tamanho <= 0 || n <= campo.Tamanho - 2) return q + texto + q;
  // Two characters give way to the quotes, taken from the end where the filling lies: the front if
  // right-aligned, one at each end if centred, the back otherwise. In width 10, a right-aligned
  // 1234567 was filled with three blanks; it keeps one, and the two quotes bring it back to 10.
  if (campo.Alinhamento == 1) return q + pl::Copy(texto, 3, campo.Tamanho) + q;
  if (campo.Alinhamento == 2) return q + pl::Copy(texto, 2, campo.Tamanho - 2) + q;
  return q + pl::LeftStr(texto, campo.Tamanho - 2) + q;
}

// Puts the value of one field into its column of the record. The remembered column is used only if
// it belongs to this very record; otherwise the column is sought by its name with sequence.
void TnMoxArquivoPerso::PreencherCampo(pl::TRecord* rec, const pl::TConfigCampoLayoutContabil& campo) {
  auto it = FColunas.find(&campo);
  pl::TColuna* col = it != FColunas.end() && it->second->GetRecord() == rec ? it->second
                                                                          : rec->FieldByName(NomeColuna(campo));
  const pl::Variant valor = PegarValorFormula(campo);
  if (campo.TipoDado == 3 || campo.TipoDado == 4) {
    if (valor.IsString()) {
      const std::string s = pl::Trim(valor.AsString());
      // An empty date clears the column. Storing 0 instead would write a real date.
      if (s.empty()) {
        col->Clear();
        return;
      }
      double d = 0;
      // Text in a date field, such as a default value, must be a number, because it is stored as a
      // date serial. Any other text stops the generation with an error naming the field.
      if (!pl::TryStrToFloat(s, d))
        throw pl::EConvertError("'" + s + "' não é um valor numérico válido para o campo '" + campo.Campo + "'");
      col->SetAsDateTime(d);
    } else {
      col->SetAsDateTime(pl::VarToFloatDef(valor, 0));
    }
    return;
  }
  std::string texto = pl::VarToStr(valor);
  // In XML output the accents are removed from the text; the other formats keep it as it is.
  if (FLayout.FormatoArquivo == 1) texto = pl::LimparAcentuacao(texto);
  col->SetAsString(texto);
}
