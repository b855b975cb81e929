#include "platform/ledger/eSocialXmlTabelas.h"

#include <cstdio>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialXmlComum.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"
#include "platform/ledger/eSocialTipoRubrica.h"

namespace pl {

using namespace esx;

namespace {

using Op = TneSocialTipoOperacao;

Variant DataV(TDateTime d) { return Variant::FromDate(DateOf(d)); }

bool TemValor(const TnTransacaoeSocial& t, std::string_view nome) {
  const Variant* v = Campo(t, nome);
  return v != nullptr && !v->IsClear() && !v->IsNull() && !Trim(v->AsString()).empty();
}

// The first of the fields that holds a date (0: none).
TDateTime PrimeiraData(const TnTransacaoeSocial& t, std::initializer_list<const char*> nomes) {
  for (const char* n : nomes) {
    const Variant* v = Campo(t, n);
    if (v != nullptr && !v->IsClear() && !v->IsNull()) return DateOf(v->AsDateTime());
  }
  return 0;
}

std::string Mes(TDateTime d) { return FormatDateTime("yyyy-mm", d); }

std::string Zeros(std::string s, std::size_t n) {
  if (s.size() < n) s.insert(0, n - s.size(), '0');
  return s;
}

// The company's first eSocial configuration day (0: none).
TDateTime InicioeSocial(int empresa) {
  auto ds = ExecutarSQL("SELECT MIN(DATAINICIAL) FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E", VarArrayOf({empresa}));
  return ds->Fields(0)->IsNull() ? 0 : DateOf(ds->Fields(0)->AsDateTime());
}

// The first day the company's tables must be valid on: the earliest date
// an event of its bonds is received at, when before its first eSocial
// configuration day. A bond admitted before the obligation to send the
// non-periodic events (the phasing group's date; its initial registration,
// cadIni S) is received at that date, a later one at its admission; bonds
// ended before the obligation send nothing. Never before the group's date
// for the table events, nor after the configuration's start.
TDateTime InicioTabelas(int empresa) {
  const TDateTime inicio = InicioeSocial(empresa);
  const TeSocialCFGEmpresa cfg = eSocialMox().PegarCFGEmpresa(empresa, false);
  if (inicio == 0 || !cfg.Existe) return inicio;
  TDateTime obrigacao = TnUtilDataFaseamentoeSocial::DataFaseamento(cfg.TipoAmbiente, cfg.Faseamento, 2);
  if (obrigacao == 0) return inicio;
  obrigacao = DateOf(obrigacao);
  auto ds = ExecutarSQL(
      "SELECT MIN(DATAADM) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND (DATADEM IS NULL OR DATADEM >= :O)",
      VarArrayOf({empresa, DataV(obrigacao)}));
  if (ds->Fields(0)->IsNull()) return inicio;
  TDateTime necessario = DateOf(ds->Fields(0)->AsDateTime());
  if (necessario < obrigacao) necessario = obrigacao;
  const TDateTime tabelas = TnUtilDataFaseamentoeSocial::DataFaseamento(cfg.TipoAmbiente, cfg.Faseamento, 1);
  if (tabelas != 0 && necessario < DateOf(tabelas)) necessario = DateOf(tabelas);
  return necessario < inicio ? necessario : inicio;
}

struct TValidade {
  std::string Ini, Fim, Nova, NovaFim;
};

// Validity of the row: its start (the first date field given), never
// before the start of the company's tables (above); the initial load
// declares each register from that start, so that the bonds' events find
// it. An
// alteration whose row carries its own validity start
// (DATAESPECIFICAINICIOVALIDADE) moves the registration to it (novaValidade);
// any other operation starts there.
TValidade Validade(const TnTransacaoeSocial& t, std::initializer_list<const char*> inicio, const char* fim = nullptr) {
  const TDateTime inicioeSocial = InicioTabelas(t.Empresa);
  TDateTime ini = PrimeiraData(t, inicio);
  // The initial load declares a register there from the start of the
  // tables, unless it began after the first configuration day.
  if (t.Operacao == Op::ntoCargaInicial && ini != 0 && ini <= InicioeSocial(t.Empresa)) ini = 0;
  // A row without a start of its own: an inclusion starts on the
  // transaction's date; the initial load, an alteration or an exclusion
  // name the registration as it stands since the start of the tables.
  if (ini == 0) ini = t.Operacao == Op::ntoInclusao && t.Data != 0 ? DateOf(t.Data) : inicioeSocial;
  if (ini < inicioeSocial) ini = inicioeSocial;
  const TDateTime especifica = PrimeiraData(t, {"DATAESPECIFICAINICIOVALIDADE"});
  TValidade v;
  const bool alteracao = t.Operacao == Op::ntoAlteracao || t.Operacao == Op::ntoRetificacao;
  if (especifica != 0 && !alteracao) ini = especifica;
  v.Ini = Mes(ini);
  if (alteracao && especifica != 0 && Mes(especifica) != v.Ini) v.Nova = Mes(especifica);
  // An alteration that ends the validity in force (DATAESPECIFICAFIMVALIDADE):
  // its new validity keeps the start and takes that end.
  if (const TDateTime fimNova = PrimeiraData(t, {"DATAESPECIFICAFIMVALIDADE"}); alteracao && fimNova != 0) {
    if (v.Nova.empty()) v.Nova = v.Ini;
    v.NovaFim = Mes(fimNova);
  }
  if (fim != nullptr) {
    const TDateTime f = PrimeiraData(t, {fim});
    if (f != 0 && f >= ini) v.Fim = Mes(f);
  }
  return v;
}

const char* GrupoOperacao(const TnTransacaoeSocial& t) {
  switch (t.Operacao) {
    case Op::ntoAlteracao:
    case Op::ntoRetificacao: return "alteracao";
    case Op::ntoExclusao: return "exclusao";
    default: return "inclusao";
  }
}

// ideEvento of the table events: tpAmb, procEmi and verProc.
std::string IdeEventoTabela(const TnContextoXMLeSocial& c) {
  std::string x = "<ideEvento>";
  Tag(x, "tpAmb", std::to_string(c.TipoAmbiente == 0 ? 1 : c.TipoAmbiente));
  Tag(x, "procEmi", "1");
  Tag(x, "verProc", VersaoProcessoeSocial());
  return x + "</ideEvento>";
}

// The event's group (`info`) with the operation's element: the
// identification `ide` (its keys, iniValid, fimValid), the data (not for
// an exclusion) and the new validity of an alteration.
std::string Documento(const TnContextoXMLeSocial& c, V versao, const char* info, const char* ide,
                      const std::string& chave, const TValidade& v, const std::string& dados) {
  const TnTransacaoeSocial& t = *c.Transacao;
  const std::string op = GrupoOperacao(t);
  std::string x = Abertura(c, versao);
  x += IdeEventoTabela(c);
  x += IdeEmpregador(c);
  x += "<" + std::string(info) + "><" + op + "><" + ide + ">" + chave;
  Tag(x, "iniValid", v.Ini);
  if (!v.Fim.empty()) Tag(x, "fimValid", v.Fim);
  x += "</" + std::string(ide) + ">";
  if (op != "exclusao") x += dados;
  if (op == "alteracao" && !v.Nova.empty()) {
    x += "<novaValidade>";
    Tag(x, "iniValid", v.Nova);
    if (!v.NovaFim.empty()) Tag(x, "fimValid", v.NovaFim);
    x += "</novaValidade>";
  }
  x += "</" + op + "></" + info + ">";
  return x + Fechamento(c);
}

// The inscription of an establishment row: tpInsc by the kind of number
// (CNPJ 1, CAEPF 3, CNO 4) and the number's digits.
std::pair<int, std::string> InscricaoEstab(const std::string& inscr, const std::string& caepf) {
  const std::string d = Digitos(inscr);
  if (d.size() == 14) return {1, d};
  if (d.size() == 12) return {4, d};
  const std::string cp = Digitos(caepf);
  if (cp.size() == 14) return {3, cp};
  return {0, d};
}

// The newest GPS row of a company's GPS table up to a date: FPAS,
// third-party code, RAT and FAP.
struct TGPS {
  bool Existe = false;
  int Fpas = 0, Terceiros = 0;
  double Rat = 0, Fap = 0;
};
TGPS LerGPS(int empresa, int tabela, TDateTime data) {
  TGPS g;
  if (tabela == 0) return g;
  auto ds = ExecutarSQL(
      "SELECT CODIGOFPAS, TERCEIROS, PERCPARTESAT, PERCACRESCFAP FROM GPS WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = "
      ":T ORDER BY CASE WHEN DATAINICIAL <= :D THEN 0 ELSE 1 END, DATAINICIAL DESC",
      VarArrayOf({empresa, tabela, DataV(data)}));
  if (ds->IsEmpty()) return g;
  g.Existe = true;
  g.Fpas = ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
  g.Terceiros = ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsInteger();
  g.Rat = ds->Fields(2)->IsNull() ? 0 : ds->Fields(2)->AsFloat();
  g.Fap = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsFloat();
  return g;
}

int TabelaGPSEstab(int empresa, int estab) {
  auto ds = ExecutarSQL("SELECT CODIGOTABGPS FROM CFGESTABMOX WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
                        VarArrayOf({empresa, estab}));
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
}

TDateTime DataMes(const std::string& mes) {
  return EncodeDate(std::stoi(mes.substr(0, 4)), std::stoi(mes.substr(5, 2)), 1);
}

std::string Decimal(double v, const char* formato) {
  char b[32];
  std::snprintf(b, sizeof b, formato, v);
  return b;
}

}  // namespace

// --- S-1000 -----------------------------------------------------------------------

std::string MontarXMLS1000(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const TValidade v = Validade(t, {"DATAINICIAL"});
  std::string dados;
  if (GrupoOperacao(t) != std::string("exclusao")) {
    auto ds = ExecutarSQL(
        "SELECT CLASSIFTRIB, INDCOOPERATIVA, INDCONSTRUTORA, DESNONERAFOLHA, INDOPCCP, INDTRIBFOLHAPIS FROM ESOCIALCFG "
        "WHERE CODIGOEMPRESA = :E ORDER BY CASE WHEN DATAINICIAL <= :D THEN 0 ELSE 1 END, DATAINICIAL DESC",
        VarArrayOf({t.Empresa, DataV(EndOfTheMonth(DataMes(v.Ini)))}));
    if (ds->IsEmpty()) FaltaCampo(t, {}, "infoCadastro", "a empresa não tem configuração do eSocial");
    if (ds->Fields(0)->IsNull()) FaltaCampo(t, {}, "classTrib", "configuração do eSocial da empresa");
    auto inteiro = [&](int i) { return ds->Fields(i)->IsNull() ? -1 : ds->Fields(i)->AsInteger(); };
    dados = "<infoCadastro>";
    Tag(dados, "classTrib", Zeros(std::to_string(inteiro(0)), 2));
    if (inteiro(1) >= 0 && inteiro(1) <= 3) Tag(dados, "indCoop", std::to_string(inteiro(1)));
    if (inteiro(2) == 0 || inteiro(2) == 1) Tag(dados, "indConstr", std::to_string(inteiro(2)));
    int desonera = inteiro(3) < 0 ? 0 : inteiro(3);
    if (desonera == 2 && (versao == V::nvlS01_00 || versao == V::nvlS01_01)) desonera = 1;
    Tag(dados, "indDesFolha", std::to_string(desonera));
    if (inteiro(4) == 1 || inteiro(4) == 2) Tag(dados, "indOpcCP", std::to_string(inteiro(4)));
    // Substituto: the option for the electronic employee register, not kept by the payroll — not opted.
    Tag(dados, "indOptRegEletron", "0");
    if (inteiro(5) == 1 && versao != V::nvlS01_00)
      Tag(dados, versao == V::nvlS01_03 ? "indTribFolhaPisPasep" : "indTribFolhaPisCofins", "S");
    dados += "</infoCadastro>";
  }
  return Documento(c, versao, "infoEmpregador", "idePeriodo", {}, v, dados);
}

// --- S-1005 -----------------------------------------------------------------------

std::string MontarXMLS1005(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const bool obra = TemValor(t, "CODIGOOUTEMP") && !TemValor(t, "CODIGOESTAB");
  const int estab = CampoInt(t, "CODIGOESTAB", 0);
  const std::string quem =
      obra ? "obra " + CampoTexto(t, "CODIGOOUTEMP") : "estabelecimento " + std::to_string(estab);
  const auto [tpInsc, nrInsc] = InscricaoEstab(CampoTexto(t, "INSCRFEDERAL"), CampoTexto(t, "INSCRCAEPF"));
  if (tpInsc == 0) FaltaCampo(t, {}, "ideEstab/nrInsc", quem);
  const TValidade v = Validade(t, {"DATAINICIAL", "DATAINICIOATIV"}, "DATAENCERATIV");
  std::string chave;
  Tag(chave, "tpInsc", std::to_string(tpInsc));
  Tag(chave, "nrInsc", nrInsc);
  std::string dados;
  if (GrupoOperacao(t) != std::string("exclusao")) {
    const std::string cnae = Digitos(CampoTexto(t, "CODIGOATIVFEDERAL"));
    if (cnae.size() != 7) FaltaCampo(t, {}, "cnaePrep", quem);
    dados = "<dadosEstab>";
    Tag(dados, "cnaePrep", cnae);
    const TGPS g = LerGPS(t.Empresa, obra ? CampoInt(t, "CODIGOTABGPS", 0) : TabelaGPSEstab(t.Empresa, estab),
                          EndOfTheMonth(DataMes(v.Ini)));
    const int rat = static_cast<int>(g.Rat + 0.5);
    if (g.Existe && rat >= 1 && rat <= 3) {
      dados += "<aliqGilrat>";
      Tag(dados, "aliqRat", std::to_string(rat));
      if (g.Fap >= 0.5 && g.Fap <= 2) Tag(dados, "fap", Decimal(g.Fap, "%.4f"));
      dados += "</aliqGilrat>";
    }
    if (tpInsc == 3) dados += "<infoCaepf><tpCaepf>1</tpCaepf></infoCaepf>";
    if (tpInsc == 4) dados += "<infoObra><indSubstPatrObra>2</indSubstPatrObra></infoObra>";
    dados += "</dadosEstab>";
  }
  return Documento(c, versao, "infoEstab", "ideEstab", chave, v, dados);
}

// --- S-1010 -----------------------------------------------------------------------

std::string MontarXMLS1010(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const bool servico = TemValor(t, "CODIGOSERVICO");
  const std::string codigo = CampoTexto(t, servico ? "CODIGOSERVICO" : "CODIGOEVENTO");
  const std::string quem = (servico ? "serviço " : "evento ") + codigo;
  if (codigo.empty() || Digitos(codigo) != codigo) FaltaCampo(t, {}, "codRubr", quem);
  const TValidade v = Validade(t, {"DATAINICIAL"});
  std::string chave;
  Tag(chave, "codRubr", codigo);
  // Substituto: the company's rubric table register — the table is identified by the company code (as in
  // S-1200).
  Tag(chave, "ideTabRubr", std::to_string(t.Empresa));
  // The validity in force closed as eSocial holds it: its data as declared
  // (DADOSEMVIGOR, the dadosRubrica of its XML), not as the payroll has it now.
  std::string dados =
      GrupoOperacao(t) == std::string("alteracao") ? CampoTexto(t, "DADOSEMVIGOR") : std::string();
  if (dados.empty() && GrupoOperacao(t) != std::string("exclusao")) {
    std::string descricao = CampoTexto(t, servico ? "DESCRSERVICO" : "DESCREVENTO");
    const std::string natureza = CampoTexto(t, "CODIGOEVENTOESOCIAL");
    if (natureza.empty()) FaltaCampo(t, {}, "natRubr", quem);
    // The event's incidences as the payroll keeps them (the newest row of
    // the event up to the validity); a service carries them on its row.
    int tipo = 1;
    Variant cp, irrf, fgts, pis, teto;
    if (!servico) {
      auto ds = ExecutarSQL(
          "SELECT TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN, "
          "DESCREVENTO FROM EVENTO WHERE CODIGOEVENTO = :C ORDER BY CASE WHEN DATAINICIAL <= :D THEN 0 ELSE 1 END, "
          "DATAINICIAL DESC",
          VarArrayOf({std::stoi(codigo), DataV(EndOfTheMonth(DataMes(v.Ini)))}));
      if (ds->IsEmpty()) FaltaCampo(t, {}, "dadosRubrica", quem + " sem cadastro");
      tipo = ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
      cp = ds->Fields(1)->AsVariant();
      irrf = ds->Fields(2)->AsVariant();
      fgts = ds->Fields(3)->AsVariant();
      pis = ds->Fields(4)->AsVariant();
      teto = ds->Fields(5)->AsVariant();
      if (descricao.empty() && !ds->Fields(6)->IsNull()) descricao = Trim(ds->Fields(6)->AsString());
    } else {
      auto campo = [&](const char* n) { const Variant* p = Campo(t, n); return p ? *p : Variant::Null(); };
      cp = campo("INCIDESOCIALCP");
      irrf = campo("INCIDESOCIALIRRF");
      fgts = campo("INCIDESOCIALFGTS");
    }
    auto vazio = [](const Variant& x) { return x.IsClear() || x.IsNull() || Trim(x.AsString()).empty(); };
    if (descricao.empty()) FaltaCampo(t, {}, "dscRubr", quem);
    if (vazio(cp)) FaltaCampo(t, {}, "codIncCP", quem);
    if (vazio(irrf)) FaltaCampo(t, {}, "codIncIRRF", quem);
    if (vazio(fgts)) FaltaCampo(t, {}, "codIncFGTS", quem);
    const int tpRubr = TpRubrDoTipoEvento(tipo);
    dados = "<dadosRubrica>";
    Tag(dados, "dscRubr", descricao.substr(0, 100));
    Tag(dados, "natRubr", Zeros(Digitos(natureza), 4));
    Tag(dados, "tpRubr", std::to_string(tpRubr));
    Tag(dados, "codIncCP", Zeros(std::to_string(cp.AsInteger()), 2));
    Tag(dados, "codIncIRRF", std::to_string(irrf.AsInteger()));
    Tag(dados, "codIncFGTS", Zeros(std::to_string(fgts.AsInteger()), 2));
    if (versao == V::nvlS01_03 && !vazio(pis)) Tag(dados, "codIncPisPasep", Zeros(Trim(pis.AsString()), 2));
    if (!vazio(teto)) Tag(dados, "tetoRemun", UpperCase(Trim(teto.AsString())) == "S" ? "S" : "N");
    dados += "</dadosRubrica>";
  }
  return Documento(c, versao, "infoRubrica", "ideRubrica", chave, v, dados);
}

// --- S-1020 -----------------------------------------------------------------------

std::string MontarXMLS1020(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const std::string codigo = CampoTexto(t, "CODIGOLOTACAO");
  const std::string quem = "lotação " + codigo;
  if (codigo.empty()) FaltaCampo(t, {}, "codLotacao");
  const TValidade v = Validade(t, {"DATAINICIAL", "COMPETINICIAL"});
  std::string chave;
  Tag(chave, "codLotacao", codigo);
  std::string dados;
  if (GrupoOperacao(t) != std::string("exclusao")) {
    const std::string tipo = Zeros(Digitos(CampoTexto(t, "TIPOLOTACAO")), 2);
    if (tipo == "00") FaltaCampo(t, {}, "tpLotacao", quem);
    const int estab = CampoInt(t, "CODIGOESTAB", 1) == 0 ? 1 : CampoInt(t, "CODIGOESTAB", 1);
    const int tabela = CampoInt(t, "CODIGOTABGPS", 0) != 0 ? CampoInt(t, "CODIGOTABGPS", 0)
                                                          : TabelaGPSEstab(t.Empresa, estab);
    const TGPS g = LerGPS(t.Empresa, tabela, EndOfTheMonth(DataMes(v.Ini)));
    const int fpas = CampoInt(t, "CODIGOFPAS", 0) != 0 ? CampoInt(t, "CODIGOFPAS", 0) : g.Fpas;
    if (fpas == 0) FaltaCampo(t, {}, "fpas", quem);
    if (!g.Existe) FaltaCampo(t, {}, "codTercs", quem + " sem tabela de GPS");
    dados = "<dadosLotacao>";
    Tag(dados, "tpLotacao", tipo);
    // The classic allocation (01) names no inscription; the others the
    // establishment's.
    if (tipo != "01") {
      auto ds = ExecutarSQL("SELECT INSCRFEDERAL, INSCRCAEPF FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
                            VarArrayOf({t.Empresa, estab}));
      const auto [tpInsc, nrInsc] =
          ds->IsEmpty() ? std::pair<int, std::string>{0, ""}
                        : InscricaoEstab(ds->Fields(0)->AsString(), ds->Fields(1)->AsString());
      if (tpInsc == 1 || tpInsc == 4) {
        Tag(dados, "tpInsc", std::to_string(tpInsc));
        Tag(dados, "nrInsc", nrInsc);
      }
    }
    dados += "<fpasLotacao>";
    Tag(dados, "fpas", std::to_string(fpas));
    // Tax classes 01 to 04 (simplified regimes) send 0000; every other class
    // the third-party code of its FPAS, which the GPS table must hold.
    const int classTrib = eSocialMox().PegarCFGEmpresa(t.Empresa, false).ClassifTrib;
    const bool semTerceiros = classTrib >= 1 && classTrib <= 4;
    if (!semTerceiros && g.Terceiros <= 0)
      throw Exception("Evento S-1020 da empresa " + std::to_string(t.Empresa) + ", " + quem + ": a tabela de GPS " +
                      std::to_string(tabela) + " não informa o código de terceiros do FPAS " + std::to_string(fpas) +
                      ", que a classificação tributária " + Zeros(std::to_string(classTrib), 2) +
                      " exige (0000 só para as classificações 01 a 04). Informe o código de terceiros na tabela de "
                      "GPS.");
    Tag(dados, "codTercs", semTerceiros ? "0000" : Zeros(std::to_string(g.Terceiros), 4));
    dados += "</fpasLotacao></dadosLotacao>";
  }
  return Documento(c, versao, "infoLotacao", "ideLotacao", chave, v, dados);
}

// --- S-1070 -----------------------------------------------------------------------

std::string MontarXMLS1070(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const std::string quem = "processo " + CampoTexto(t, "CODIGOPROCESSOJUDADM");
  std::string numero = Digitos(CampoTexto(t, "NUMEROPROC"));
  if (numero.empty()) numero = Digitos(CampoTexto(t, "NUMEROPROCESSO"));
  if (numero.empty()) FaltaCampo(t, {}, "nrProc", quem);
  const int tipo = CampoInt(t, "TIPOPROCESSO", 0);
  if (tipo != 1 && tipo != 2 && tipo != 4) FaltaCampo(t, {}, "tpProc", quem);
  const TValidade v = Validade(t, {"DATAINICIALVAL", "DATAINICIAL"}, "DATAFINALVAL");
  std::string chave;
  Tag(chave, "tpProc", std::to_string(tipo));
  Tag(chave, "nrProc", numero);
  std::string dados;
  if (GrupoOperacao(t) != std::string("exclusao")) {
    dados = "<dadosProc>";
    const int autoria = CampoInt(t, "AUTORIA", 0);
    if (tipo == 2 && (autoria == 1 || autoria == 2)) Tag(dados, "indAutoria", std::to_string(autoria));
    const int materia = CampoInt(t, "MATPROC", 1);
    Tag(dados, "indMatProc", std::to_string(materia == 7 ? 7 : 1));
    const std::string obs = CampoTexto(t, "OBSERVACAO");
    if (!obs.empty()) Tag(dados, "observacao", obs.substr(0, 255));
    if (tipo == 2) {
      const std::string uf = UpperCase(CampoTexto(t, "UFVARA"));
      const std::string munic = Digitos(CampoTexto(t, "CODIGOMUNICVARA"));
      const std::string vara = Digitos(CampoTexto(t, "IDVARA"));
      if (uf.size() != 2) FaltaCampo(t, {}, "dadosProcJud/ufVara", quem);
      if (munic.size() != 7) FaltaCampo(t, {}, "dadosProcJud/codMunic", quem);
      if (vara.empty()) FaltaCampo(t, {}, "dadosProcJud/idVara", quem);
      dados += "<dadosProcJud>";
      Tag(dados, "ufVara", uf);
      Tag(dados, "codMunic", munic);
      Tag(dados, "idVara", vara.substr(0, 4));
      dados += "</dadosProcJud>";
    }
    dados += "</dadosProc>";
  }
  return Documento(c, versao, "infoProcesso", "ideProcesso", chave, v, dados);
}

std::string MontarXMLS1080(const TnContextoXMLeSocial& c) {
  throw Exception("Evento S-1080 da empresa " + std::to_string(c.Transacao->Empresa) +
                  ": os leiautes S-1.0 a S-1.3 do eSocial não têm o evento S-1080; o operador portuário é "
                  "informado na lotação tributária (S-1020).");
}

void RegistrarMontadoresXMLTabelaseSocial() {
  RegistrarMontadorXMLeSocial("S-1000", MontarXMLS1000);
  RegistrarMontadorXMLeSocial("S-1005", MontarXMLS1005);
  RegistrarMontadorXMLeSocial("S-1010", MontarXMLS1010);
  RegistrarMontadorXMLeSocial("S-1020", MontarXMLS1020);
  RegistrarMontadorXMLeSocial("S-1070", MontarXMLS1070);
  RegistrarMontadorXMLeSocial("S-1080", MontarXMLS1080);
}

namespace {
const bool kRegistrados = (RegistrarMontadoresXMLTabelaseSocial(), true);
}

}  // namespace pl
