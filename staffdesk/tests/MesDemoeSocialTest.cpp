// The demo's calculations end to end in eSocial on the embedded Firebird
// database: every kind the demo calculates (June's payroll, the advance,
// the vacation paid in June, July's payroll, both instalments of the 13th
// salary, the two August terminations), the initial load with the bonds'
// admissions, then per competence the remunerations, the payments and the
// closing through the periodic screen, and the XML the export screen
// writes read back by pugixml and libxml2 (never by the writers): each
// file valid against the official schema of its event, every payslip an
// S-1210 pays declared by an S-1200 or an S-2299 of the same worker, the
// payments of each worker and month adding up to the net pay the payroll
// recorded for what it paid in that month, and one closing per competence.
// The rubric table (S-1010) sends natures and IRRF incidences of the
// tables' own codes, and the bases eSocial derives as its totals (S-5001,
// S-5003) do, from the rubrics' incidences and the items of the S-1200 and
// S-2299, are the payroll's: the 13th salary's, and the terminations'. The
// employer's tables are valid when eSocial receives each admission, and
// the payments of a payslip add up to its net.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/screens/tests/LerPdf.h"
#include "staffdesk/tests/support/CasosArquivosDemo.h"
#include "staffdesk/tests/support/TabelasCodigoseSocial.h"

namespace {

namespace fs = std::filesystem;

class MesDemoeSocialFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }

  // The demo's kinds in the main job's order; July's payroll also for 1/7,
  // whose vacation of July is paid on 27/06: the June S-1210 declares it
  // under that payroll's payslip, which must exist.
  void CalcularTudo() {
    for (const teste_demo::TTipoDemo& t : teste_demo::kTiposDemo) {
      for (int empresa : {1, 2}) {
        std::string funcs = t.Funcs[empresa - 1];
        if (funcs == "-") continue;
        if (t.Periodo == 5 && empresa == 1) funcs += ";7";
        const teste_demo::TSaida s = Calcular(empresa, t.Periodo, funcs.empty() ? "" : "'Funcs=" + funcs + "'");
        ASSERT_EQ(s.Codigo, 0) << t.Nome << ", empresa " << empresa << "\n" << s.Out << s.Err;
      }
    }
  }
  // The initial load (tables, the bonds before the obligation, the S-2299
  // of the terminations among them), then each later bond's admission and
  // the leaves after the load (the company sends vacations as leaves, code
  // 15: the July vacations, 2/3's sick leave and aid), then
  // every competence the demo pays or calculates in: remunerations,
  // payments and closing; December also the annual S-1200 of the 13th
  // salary and its closing.
  // `saidas`, when given, receives what every screen run wrote.
  void GerarEventos(std::string* saidas = nullptr) {
    teste_demo::TSaida s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() +
                                 " 'pCodigoEmpresa=1;2' pTipoEvento=0 'pEventoInicialTabela=1000;1005;1010;1020'"
                                 " pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 --yes");
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    if (saidas) *saidas += s.Out;
    for (const auto& [e, k] : teste_demo::kAdmissoesAposObrigacaoDemo) {
      s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() + " pCodigoEmpresa=" +
                std::to_string(e) + " pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025"
                " pCodigoFuncContr=" + std::to_string(k) + " --yes");
      ASSERT_EQ(s.Codigo, 0) << e << "/" << k << ": " << s.Out << s.Err;
      if (saidas) *saidas += s.Out;
    }
    Ler([] { pl::ExecutarSQLDireto("UPDATE SITUACAO SET AFASTAMENTOESOCIAL = '15' WHERE CODIGOSIT = 2"); });
    s = Rodar(
        "run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() +
        " 'pCodigoEmpresa=1;2' pTipoEvento=2 pEventoInicialNaoPeriodico=2230 pDataLimite=01/06/2025 --yes");
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    if (saidas) *saidas += s.Out;
    for (const char* compet : {"06/2025", "07/2025", "08/2025", "11/2025", "12/2025"}) {
      const std::string eventos =
          std::string(compet) == "12/2025" ? "12001;12002;1210;12991;12992" : "12001;1210;12991";
      // The closing of a company that calculates its employer contributions
      // by the eSocial rules makes its DCTFWeb debits again (the debits screen).
      s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +
                " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +
                " 'pCodigoEmpresa=1;2' pCompet=" + compet + " 'pEventoInicialPeriodico=" + eventos + "' --yes");
      EXPECT_EQ(s.Codigo, 0) << compet << ": " << s.Out << s.Err;
      if (saidas) *saidas += s.Out;
    }
  }
  void IdaEVolta();
  void RecalculoDoMesDasFeriasImportado();
  // The stored XML of both companies written into `pasta` by the export screen.
  teste_demo::TSaida Exportar(const fs::path& pasta) {
    return Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +
                 " 'pEmpresas=1;2' pTipoXml=1 "
                 "'pEventos=S-1000;S-1005;S-1010;S-1020;S-1200;S-1210;S-1299;S-2200;S-2230;S-2299'"
                 " pPastaDestino=" +
                 pasta.string());
  }
  // The folder `ida` imported into a fresh demo database (its registrations
  // and periods, no calculation, no eSocial event), which the fixture's
  // database becomes, the import workspace enabled: the rubrics the import
  // could not relate by themselves related to the payroll event of their
  // code, `antesDaGravacao` run, then the remunerations, closings and
  // terminations of both companies persisted. What the remuneration
  // persistence printed goes to `remuneracoes`; its run for company 1 ends
  // with `codigoRemuneracoes` (1 when it wrote an [Erro] line).
  // What the termination persistence printed, and the code its run for
  // company 2 (the demo's terminations) ends with.
  std::string desligamentos_;
  int codigoDesligamentos_ = 0;
  void ImportarNumBancoNovo(const fs::path& ida, std::string* remuneracoes = nullptr,
                            const std::function<void()>& antesDaGravacao = {}, int codigoRemuneracoes = 0) {
    teste_demo::TSaida s;
    // A fresh demo database (its registrations and periods, no calculation,
    // no eSocial event), the import workspace enabled; the remunerations,
    // payments, closings, rubrics and terminations of both companies imported.
    if (Tipo() == pl::TTipoCon::FireBird) {
      cfg_.Banco = (pasta_ / "volta.fdb").string();
      const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);
      ASSERT_EQ(demo.codigo, 0) << demo.saida;
    } else {
      CriarDemoServidor();
      if (HasFatalFailure()) return;
    }
    // The demo's terminations are entered before any calculation: the
    // import relates each S-2299 to the termination of its date, not
    // calculated yet, which takes the values the S-2299 sent.
    const fs::path ini = pasta_ / "folha.ini";
    std::ofstream(ini) << "[Configuracao]\nHabilitaAreaTrabalhoImportacao=1\n";
    ambiente_ = "FOLHA_INI=" + ini.string() + " ";
    // The whole month's folder, as the first database exported it.
    const fs::path importar = pasta_ / "importar";
    fs::copy(ida, importar, fs::copy_options::recursive);
    // Each company's folder with its company (the files must be its employer's).
    for (int empresa : {1, 2}) {
      s = Rodar("--var gCodigoEmpresaAtiva=" + std::to_string(empresa) +
                " run TnMoxDPExecImportacaoeSocialXML --db " + Especificacao() +
                " pOpcaoImportacao=1 pDiretorio=" +
                (importar / ("Empresa_000" + std::to_string(empresa))).string() + " --yes");
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
      // The employer's tables and the admissions, which this database holds
      // (the demo's registration), recorded as eSocial's: none left unread.
      EXPECT_NE(s.Out.find("Eventos já enviados ao eSocial registrados como processados"), std::string::npos)
          << s.Out;
      EXPECT_EQ(s.Out.find("não foi registrado como já enviado"), std::string::npos) << s.Out;
      // The leaves too, which the demo's registration holds (company 1: the
      // vacations of 1/1 and 1/7; company 2: 2/1's and 2/3's sickness, its
      // two rows one leave).
      EXPECT_NE(s.Out.find(", S-2230 2."), std::string::npos) << s.Out;
    }
    // The rubrics the import could not relate by themselves, each to the
    // payroll event of its code (the code the writers send).
    std::map<int, std::string> semRelacao;
    Ler([&] {
      auto d =
          pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODRUBR FROM IMPXMLRUBRICARELAC WHERE CODIGOEVENTO IS NULL");
      for (d->First(); !d->Eof(); d->Next()) {
        std::string& l = semRelacao[d->Fields(0)->AsInteger()];
        const std::string c = pl::Trim(d->Fields(1)->AsString());
        l += (l.empty() ? "" : ";") + c + "=" + c;
      }
    });
    for (const auto& [empresa, relacoes] : semRelacao) {
      s = Rodar("--var gCodigoEmpresaAtiva=" + std::to_string(empresa) +
                " run TnMoxDPRelacaoRubricaImpXML --db " + Especificacao() + " --selecao CodigoEmpresa=" +
                std::to_string(empresa) + " 'pRelacoesRubrica=" + relacoes + "' --yes");
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    }
    if (antesDaGravacao) antesDaGravacao();
    for (int empresa : {1, 2}) {
      const std::string sel = " --selecao CodigoEmpresa=" + std::to_string(empresa);
      const std::string var = "--var gCodigoEmpresaAtiva=" + std::to_string(empresa) + " ";
      s = Rodar(var + "run TnMoxDPPersistenciaRemuneracaoImpXML --db " + Especificacao() + sel +
                " pDiaPagtoDecimoIntegral=20 pDiaPagtoDecimoAdiantamento=20 pDiaPagtoAdiantamentoSalario=20"
                " pDiaPagtoPLR=20 --botao Gravar --yes");
      ASSERT_EQ(s.Codigo, empresa == 1 ? codigoRemuneracoes : 0) << s.Out << s.Err;
      EXPECT_NE(s.Out.find("Persistência de dados concluída"), std::string::npos) << s.Out;
      if (remuneracoes) *remuneracoes += s.Out;
      s = Rodar(var + "run TnMoxDPPersistenciaFechamentoImpXML --db " + Especificacao() + sel +
                " --botao Gravar --yes");
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
      s = Rodar(var + "run TnMoxDPPersistenciaDesligamentosImpXML --db " + Especificacao() + sel +
                " --botao Gravar --yes");
      ASSERT_EQ(s.Codigo, empresa == 2 ? codigoDesligamentos_ : 0) << s.Out << s.Err;
      desligamentos_ += s.Out;
    }
  }
};

// The text of the first descendant element `nome` of `no` ("" when none).
std::string Texto(const pugi::xml_node& no, const char* nome) {
  const pugi::xml_node n = no.find_node([nome](const pugi::xml_node& x) {
    return x.type() == pugi::node_element && std::string(x.name()) == nome;
  });
  return n ? n.child_value() : "";
}

// Every descendant element `nome` of `no`, in document order.
std::vector<pugi::xml_node> Todos(const pugi::xml_node& no, const char* nome) {
  struct TColetor : pugi::xml_tree_walker {
    const char* nome;
    std::vector<pugi::xml_node> achados;
    bool for_each(pugi::xml_node& n) override {
      if (n.type() == pugi::node_element && std::string(n.name()) == nome) achados.push_back(n);
      return true;
    }
  } c;
  c.nome = nome;
  pugi::xml_node raiz = no;
  raiz.traverse(c);
  return c.achados;
}

// "2025-06" of a date "2025-06-27".
std::string Mes(const std::string& data) { return data.substr(0, 7); }

// The CONDICAO_GRUPO annotation of the element `nome` in an official schema
// ("" when it has none).
std::string CondicaoGrupo(const std::string& xsd, const char* nome) {
  pugi::xml_document doc;
  if (!doc.load_file(xsd.c_str())) return "erro ao ler " + xsd;
  const pugi::xml_node e = doc.find_node([nome](const pugi::xml_node& n) {
    return std::string(n.name()) == "xs:element" && std::string(n.attribute("name").value()) == nome;
  });
  for (const pugi::xml_node& d : e.child("xs:annotation").children("xs:documentation")) {
    const std::string t = d.child_value();
    if (t.rfind("CONDICAO_GRUPO:", 0) == 0) return t;
  }
  return {};
}

TEST_F(MesDemoeSocialFb, EveryPaymentOfTheDemoReachesAnS1210UnderADeclaredPayslipAndAddsUpToTheRecordedNet) {
  CalcularTudo();
  if (HasFatalFailure()) return;
  std::string saidas;
  GerarEventos(&saidas);
  if (HasFatalFailure()) return;
  const fs::path pasta = pasta_ / "esocial";
  teste_demo::TSaida s = Exportar(pasta);
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;

  // What the payroll recorded, read from its own rows: per worker (CPF) and
  // month of payment the net pay (event 5020) of every payment of that
  // month: the calculations by their payment date (the contract's own or
  // the period's), leaving out the vacation and termination periods, whose
  // pay is the vacation receipts' and the terminations' own; the vacation
  // receipts by theirs (a termination's receipt, type 3, is paid within the
  // termination, whose events hold its vacation); the terminations by
  // theirs.
  std::map<std::pair<std::string, std::string>, long long> liquidos;  // (cpf, yyyy-mm) -> cents
  std::map<std::string, std::pair<int, int>> contratoDoCpf;
  Ler([&] {
    auto somar = [&](const std::string& sql) {
      auto d = pl::ExecutarSQL(sql);
      for (d->First(); !d->Eof(); d->Next()) {
        if (d->Fields(2)->IsNull()) continue;
        const std::string mes = pl::FormatDateTime("yyyy-mm", d->Fields(1)->AsDateTime());
        liquidos[{pl::Trim(d->Fields(0)->AsString()), mes}] += std::llround(d->Fields(2)->AsFloat() * 100);
      }
    };
    const std::string pessoa =
        " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = X.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR JOIN "
        "FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA";
    somar("SELECT P.CPFFUNC, COALESCE(X.DATAPGTOFOLHA, PC.DATAPGTO), (SELECT SUM(CE.VALOREVENTO) FROM CALCULOEVENTO "
          "CE WHERE CE.CODIGOEMPRESA = X.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND "
          "CE.CODIGOPERCALCULO = X.CODIGOPERCALCULO AND CE.CODIGOEVENTO = 5020) FROM FUNCPERCALCULO X JOIN "
          "PERIODOCALCULO PC ON PC.CODIGOEMPRESA = X.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = X.CODIGOPERCALCULO" +
          pessoa + " WHERE PC.CODIGOTIPOCALC NOT IN (50, 52, 60, 61) AND COALESCE(X.GERARESOCIAL, 1) <> 0");
    somar("SELECT P.CPFFUNC, X.DATAPGTO, (SELECT SUM(V.VALOREVENTO) FROM FERIASEVENTO V WHERE V.CODIGOEMPRESA = "
          "X.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND V.DATAINICIAL = X.DATAINICIAL AND "
          "V.DATAINICIALFERIAS = X.DATAINICIALFERIAS AND V.SEQRECIBOFERIAS = X.SEQRECIBOFERIAS AND V.CODIGOEVENTO = "
          "5020) FROM RECIBOFERIAS X" + pessoa + " WHERE X.TIPORECIBO <> 3");
    somar("SELECT P.CPFFUNC, X.DATAPGTORESC, (SELECT SUM(V.VALOREVENTO) FROM RESCISAOEVENTO V WHERE V.CODIGOEMPRESA = "
          "X.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND V.COMPLEMENTAR = X.COMPLEMENTAR AND "
          "V.CODIGOEVENTO = 5020) FROM RESCISAO X" + pessoa);
    auto k = pl::ExecutarSQL("SELECT P.CPFFUNC, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR FROM FUNCCONTRATO F JOIN FUNCPESSOA "
                             "P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA");
    for (k->First(); !k->Eof(); k->Next())
      contratoDoCpf[pl::Trim(k->Fields(0)->AsString())] = {k->Fields(1)->AsInteger(), k->Fields(2)->AsInteger()};
  });
  for (auto it = liquidos.begin(); it != liquidos.end();) it = it->second == 0 ? liquidos.erase(it) : std::next(it);
  // The months the demo pays in, as its periods, receipts and terminations
  // give them: May's payroll is not calculated, so June holds the vacation
  // paid on 27/06; July June's payroll and the advance; August July's
  // payroll and the terminations; November and December the 13th salary.
  std::set<std::string> mesesPagos;
  for (const auto& [chave, v] : liquidos) mesesPagos.insert(chave.second);
  EXPECT_EQ(mesesPagos, (std::set<std::string>{"2025-06", "2025-07", "2025-08", "2025-11", "2025-12"}));

  // Those rows hold the nets worked out by hand for each kind, by the month
  // it is paid in; and July's payroll of 1/7, whose vacation covers the
  // whole month: no day of salary and no allowance (the vacation receipt
  // paid both), so a net of 0.
  auto cpfDe = [&](int empresa, int contrato) {
    for (const auto& [cpf, k] : contratoDoCpf)
      if (k == std::make_pair(empresa, contrato)) return cpf;
    return std::string();
  };
  std::map<std::pair<std::string, std::string>, long long> aMao;
  auto somarAMao = [&](const auto& casos, const char* mes) {
    for (const auto& c : casos) aMao[{cpfDe(c.Empresa, c.Contrato), mes}] += std::llround(c.Liquido * 100);
  };
  somarAMao(teste_demo::kCasosFerias, "2025-06");
  somarAMao(teste_demo::kCasosDemo, "2025-07");
  somarAMao(teste_demo::kCasosAdiantamento, "2025-07");
  somarAMao(teste_demo::kCasosFolhaFerias, "2025-08");
  somarAMao(teste_demo::kCasosRescisao, "2025-08");
  somarAMao(teste_demo::kCasos13Adiantamento, "2025-11");
  somarAMao(teste_demo::kCasos13Salario, "2025-12");
  {
    auto gravados = liquidos;
    const std::pair<std::string, std::string> julho17 = {cpfDe(1, 7), "2025-08"};
    EXPECT_EQ(gravados.count(julho17), 0u);
    EXPECT_EQ(gravados, aMao);
  }

  // The exported events, read back.
  static const std::map<std::string, std::string> esquemas = {
      {"evtInfoEmpregador", "S-1000"}, {"evtTabEstab", "S-1005"}, {"evtTabRubrica", "S-1010"},
      {"evtTabLotacao", "S-1020"},     {"evtRemun", "S-1200"},    {"evtPgtos", "S-1210"},
      {"evtFechaEvPer", "S-1299"},     {"evtAdmissao", "S-2200"}, {"evtDeslig", "S-2299"},
      {"evtAfastTemp", "S-2230"}};
  // The vacations sent as leaves (code 15), by registration and start: the
  // acquisition period eSocial requires of them (CONDICAO_GRUPO of perAquis).
  std::map<std::pair<std::string, std::string>, std::string> ferias;
  const std::string xsd = std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/";
  std::map<std::string, int> porEvento;
  // The payslips each worker's S-1200 declares per period (yyyy-mm, or yyyy
  // for the annual one) and those of their S-2299.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> demonstrativos;
  std::map<std::string, std::set<std::string>> demonstrativosRescisao;
  struct TPagamento {
    std::string Arquivo, Cpf, PerApur, DtPgto, TpPgto, PerRef, IdeDmDev;
    long long Valor = 0;
  };
  std::vector<TPagamento> pagamentos;
  // The rubrics each company's S-1010 declares, and every item of the
  // remunerations (period yyyy-mm or yyyy) and terminations ("deslig").
  struct TRubrica {
    int TpRubr = 0, NatRubr = 0, IncIRRF = -1;
    std::string IncCP, IncFGTS;
  };
  std::map<std::pair<int, std::string>, TRubrica> rubricas;
  struct TItem {
    int Empresa = 0;
    std::string Cpf, Per, IdeDmDev, CodRubr, Qtd;
    long long Valor = 0;
  };
  std::vector<TItem> itens;
  // Per company the latest start of validity of its tables, and the
  // earliest month an admission is received at (the obligation's, 03/2018,
  // for an initial registration; else the admission's).
  std::map<int, std::string> inicioTabelas, primeiraAdmissao;
  auto guardarItens = [&](int empresa, const std::string& cpf, const std::string& per, const pugi::xml_node& dm,
                          const char* nomeItem) {
    for (const pugi::xml_node& i : Todos(dm, nomeItem)) {
      TItem x;
      x.Empresa = empresa;
      x.Cpf = cpf;
      x.Per = per;
      x.IdeDmDev = Texto(dm, "ideDmDev");
      x.CodRubr = Texto(i, "codRubr");
      EXPECT_EQ(Texto(i, "ideTabRubr"), std::to_string(empresa));
      x.Valor = teste_demo::CentavosDemo(Texto(i, "vrRubr"));
      x.Qtd = Texto(i, "qtdRubr");
      itens.push_back(x);
    }
  };
  // Closings per company, kind of apuração and period; periods with a
  // remuneration or payment per company.
  std::map<std::tuple<int, std::string, std::string>, int> fechamentos;
  std::set<std::tuple<int, std::string, std::string>> comEventos;
  ASSERT_TRUE(fs::exists(pasta)) << s.Out;
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    if (!e.is_regular_file()) continue;
    const std::string nome = e.path().filename().string();
    SCOPED_TRACE(nome);
    const std::string xml = pl::LerArquivo(e.path().string());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;
    const pugi::xml_node evento =
        doc.child("eSocial").find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    ASSERT_TRUE(esquemas.count(evento.name())) << evento.name();
    const std::string tipo = esquemas.at(evento.name());
    EXPECT_EQ(nome.substr(0, 6), tipo);
    ++porEvento[tipo];
    EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml),
                                                      xsd + evento.name() + ".xsd"),
              "")
        << xml;
    const int empresa = std::stoi(e.path().parent_path().filename().string().substr(8));
    if (tipo == "S-2230") {
      const pugi::xml_node per = evento.child("infoAfastamento").child("iniAfastamento").child("perAquis");
      if (Texto(evento, "codMotAfast") == "15")
        ferias[{Texto(evento, "matricula"), Texto(evento, "dtIniAfast")}] =
            per ? Texto(per, "dtInicio") + " a " + Texto(per, "dtFim") : "-";
      continue;
    }
    if (tipo == "S-1000" || tipo == "S-1005" || tipo == "S-1010" || tipo == "S-1020") {
      const std::string ini = Texto(evento, "iniValid");
      EXPECT_EQ(ini.size(), 7u) << ini;
      if (ini > inicioTabelas[empresa]) inicioTabelas[empresa] = ini;
    }
    if (tipo == "S-2200") {
      const std::string mes = Texto(evento, "cadIni") == "S" ? "2018-03" : Texto(evento, "dtAdm").substr(0, 7);
      std::string& p = primeiraAdmissao[empresa];
      if (p.empty() || mes < p) p = mes;
      continue;
    }
    if (tipo == "S-1000" || tipo == "S-1005" || tipo == "S-1020") continue;
    if (tipo == "S-1010") {
      TRubrica r;
      const std::string tp = Texto(evento, "tpRubr"), nat = Texto(evento, "natRubr"), ir = Texto(evento, "codIncIRRF");
      r.TpRubr = tp.empty() ? 0 : std::stoi(tp);
      r.NatRubr = nat.empty() ? 0 : std::stoi(nat);
      r.IncIRRF = ir.empty() ? -1 : std::stoi(ir);
      r.IncCP = Texto(evento, "codIncCP");
      r.IncFGTS = Texto(evento, "codIncFGTS");
      rubricas[{empresa, Texto(evento, "codRubr")}] = r;
      continue;
    }
    const std::string ind = Texto(evento, "indApuracao"), per = Texto(evento, "perApur");
    if (tipo == "S-1299") {
      ++fechamentos[{empresa, ind.empty() ? "1" : ind, per}];
      continue;
    }
    if (tipo == "S-2299") {
      const std::string cpf = Texto(evento, "cpfTrab");
      for (const pugi::xml_node& d : Todos(evento, "dmDev")) {
        demonstrativosRescisao[cpf].insert(Texto(d, "ideDmDev"));
        guardarItens(empresa, cpf, "deslig", d, "detVerbas");
      }
      continue;
    }
    if (tipo == "S-1200") {
      const std::string cpf = Texto(evento, "cpfTrab");
      ASSERT_TRUE(contratoDoCpf.count(cpf)) << cpf;
      EXPECT_EQ(contratoDoCpf.at(cpf).first, empresa);
      EXPECT_EQ(ind == "2", per.size() == 4) << ind << " " << per;
      comEventos.insert({empresa, ind, per});
      for (const pugi::xml_node& d : Todos(evento, "dmDev")) {
        demonstrativos[{cpf, per}].insert(Texto(d, "ideDmDev"));
        guardarItens(empresa, cpf, per, d, "itensRemun");
      }
      continue;
    }
    const std::string cpf = Texto(evento, "cpfBenef");
    ASSERT_TRUE(contratoDoCpf.count(cpf)) << cpf;
    EXPECT_EQ(contratoDoCpf.at(cpf).first, empresa);
    comEventos.insert({empresa, "1", per});
    // infoPgto is optional only in January with an earlier year's IRRF
    // complement (infoIRComplem/perAnt); required in every other case.
    const bool janeiroComPerAnt =
        per.size() == 7 && per.substr(5) == "01" && !Todos(evento, "perAnt").empty();
    if (!janeiroComPerAnt) {
      EXPECT_FALSE(Todos(evento, "infoPgto").empty()) << "S-1210 sem pagamento:\n" << xml;
    }
    for (const pugi::xml_node& p : Todos(evento, "infoPgto")) {
      TPagamento g;
      g.Arquivo = nome;
      g.Cpf = cpf;
      g.PerApur = per;
      g.DtPgto = Texto(p, "dtPgto");
      g.TpPgto = Texto(p, "tpPgto");
      g.PerRef = Texto(p, "perRef");
      g.IdeDmDev = Texto(p, "ideDmDev");
      g.Valor = teste_demo::CentavosDemo(Texto(p, "vrLiq"));
      pagamentos.push_back(g);
    }
  }

  // The annotation the S-1210 check above reads: infoPgto "OC" only in
  // January with infoIRComplem/perAnt, "O" otherwise.
  const std::string condicao = CondicaoGrupo(xsd + "evtPgtos.xsd", "infoPgto");
  EXPECT_NE(condicao.find("[AAAA-01]"), std::string::npos) << condicao;
  EXPECT_NE(condicao.find("infoIRComplem/perAnt"), std::string::npos) << condicao;
  EXPECT_NE(condicao.find("O (nos demais casos)"), std::string::npos) << condicao;
  // 1/7, paid nothing in August (July's net of 0.00: the vacation receipt
  // paid the month), gets no S-1210 there, and the periodic screen says so.
  EXPECT_NE(
      saidas.find("1 pagamento(s) (S-1210) não gerado(s): o trabalhador não recebeu nenhum valor no mês (um "
                  "líquido de 0,00), e o eSocial exige um pagamento (infoPgto) no evento: CPF " +
                  cpfDe(1, 7) + " (contrato 1/7"),
      std::string::npos)
      << saidas;
  EXPECT_NE(saidas.find(") em 08/2025."), std::string::npos) << saidas;

  // (a) Every payment names a payslip of the same worker: a monthly or
  // annual one (tpPgto 1) of the S-1200 of its reference period, a
  // termination's (tpPgto 2) of the S-2299; each paid in its S-1210's month.
  std::map<std::pair<std::string, std::string>, long long> pagos;
  for (const TPagamento& g : pagamentos) {
    SCOPED_TRACE(g.Arquivo + ": " + g.DtPgto + " " + g.TpPgto + " " + g.PerRef + " " + g.IdeDmDev);
    EXPECT_EQ(Mes(g.DtPgto), g.PerApur);
    EXPECT_NE(g.Valor, 0) << "pagamento de 0,00";
    if (g.TpPgto == "2") {
      EXPECT_TRUE(demonstrativosRescisao[g.Cpf].count(g.IdeDmDev)) << "sem S-2299 que o declare";
    } else {
      EXPECT_EQ(g.TpPgto, "1");
      EXPECT_TRUE(demonstrativos[std::make_pair(g.Cpf, g.PerRef)].count(g.IdeDmDev)) << "sem S-1200 que o declare";
    }
    pagos[{g.Cpf, g.PerApur}] += g.Valor;
  }
  // (b) Per worker and month the payments add up to the recorded net pay
  // (a payment of a net of 0 adds nothing).
  for (auto it = pagos.begin(); it != pagos.end();) it = it->second == 0 ? pagos.erase(it) : std::next(it);
  EXPECT_EQ(pagos, liquidos);
  // Both terminations of August with their payslip.
  EXPECT_EQ(demonstrativosRescisao.size(), 2u);
  for (const auto& [cpf, ides] : demonstrativosRescisao) EXPECT_EQ(ides.size(), 1u) << cpf;

  // (c) One closing per company and period of every competence with a
  // remuneration or a payment, monthly and annual, and no other.
  std::map<std::tuple<int, std::string, std::string>, int> umFechamento;
  for (const auto& c : comEventos) umFechamento[c] = 1;
  EXPECT_EQ(fechamentos, umFechamento);
  std::set<std::tuple<int, std::string, std::string>> periodos;
  for (int empresa : {1, 2}) {
    for (const char* mes : {"2025-06", "2025-07", "2025-08", "2025-11", "2025-12"})
      periodos.insert({empresa, "1", mes});
    periodos.insert({empresa, "2", "2025"});
  }
  EXPECT_EQ(comEventos, periodos);
  EXPECT_EQ(porEvento["S-2299"], 2);
  EXPECT_NE(
      CondicaoGrupo(xsd + "evtAfastTemp.xsd", "perAquis").find("O (se {codMotAfast}(../codMotAfast) = [15]"),
      std::string::npos);
  EXPECT_EQ(ferias, (std::map<std::pair<std::string, std::string>, std::string>{
                        {{"1-0001", "2025-07-11"}, "2024-02-01 a 2025-01-31"},
                        {{"1-0007", "2025-07-01"}, "2024-03-01 a 2025-02-28"},
                        {{"2-0001", "2025-07-01"}, "2024-04-02 a 2025-04-01"}}));

  // (d) The tables are valid when eSocial receives each admission.
  for (int empresa : {1, 2}) {
    SCOPED_TRACE("empresa " + std::to_string(empresa));
    ASSERT_FALSE(primeiraAdmissao[empresa].empty());
    EXPECT_LE(inicioTabelas[empresa], primeiraAdmissao[empresa]);
  }
  EXPECT_GT(porEvento["S-1000"], 0);
  EXPECT_GT(porEvento["S-1005"], 0);
  EXPECT_GT(porEvento["S-1020"], 0);

  // (e) Every rubric's nature is one of table 3's and its IRRF incidence
  // one of table 21's (the other incidences are the schema's enumerations).
  ASSERT_FALSE(rubricas.empty());
  for (const auto& [chave, r] : rubricas) {
    SCOPED_TRACE("S-1010 " + std::to_string(chave.first) + "/" + chave.second);
    EXPECT_TRUE(teste_esocial_tabelas::NaturezasTabela03().count(r.NatRubr)) << r.NatRubr;
    EXPECT_TRUE(teste_esocial_tabelas::IncidenciasIRRFTabela21().count(r.IncIRRF)) << r.IncIRRF;
  }

  // (f) The bases as eSocial totals them: per demonstrative and incidence
  // code, the items of rubrics paid (tpRubr 1) less those deducted (2).
  using TBases = std::map<std::string, long long>;  // "CP12", "IRRF12", "FGTS21"... -> cents
  std::map<std::tuple<std::string, std::string, std::string>, TBases> porDemonstrativo;  // (cpf, per, ideDmDev)
  for (const TItem& i : itens) {
    SCOPED_TRACE(i.Cpf + " " + i.Per + " " + i.IdeDmDev + " " + i.CodRubr);
    auto r = rubricas.find({i.Empresa, i.CodRubr});
    ASSERT_NE(r, rubricas.end()) << "item de rubrica sem S-1010";
    const int sinal = r->second.TpRubr == 1 ? 1 : r->second.TpRubr == 2 ? -1 : 0;
    // The 13th salary's items carry their twelfths.
    if (std::set<int>{5001, 5504, 6001, 6002}.count(r->second.NatRubr)) {
      EXPECT_FALSE(i.Qtd.empty());
    }
    TBases& b = porDemonstrativo[{i.Cpf, i.Per, i.IdeDmDev}];
    b["CP" + r->second.IncCP] += sinal * i.Valor;
    b["IRRF" + std::to_string(r->second.IncIRRF)] += sinal * i.Valor;
    b["FGTS" + r->second.IncFGTS] += sinal * i.Valor;
  }
  // (g) Every payslip is paid its net, no more: the payments naming it (a
  // vacation receipt's paid before the month, the rest with the payroll)
  // add up to what its items give, paid less deducted.
  {
    std::map<std::tuple<std::string, std::string, std::string>, long long> liquidoDoDemonstrativo, pagoAoDemonstrativo;
    for (const TItem& i : itens) {
      const TRubrica& r = rubricas[{i.Empresa, i.CodRubr}];
      liquidoDoDemonstrativo[{i.Cpf, i.Per, i.IdeDmDev}] += r.TpRubr == 1 ? i.Valor : r.TpRubr == 2 ? -i.Valor : 0;
    }
    for (const TPagamento& g : pagamentos)
      pagoAoDemonstrativo[{g.Cpf, g.TpPgto == "2" ? "deslig" : g.PerRef, g.IdeDmDev}] += g.Valor;
    for (const auto& [chave, pago] : pagoAoDemonstrativo) {
      SCOPED_TRACE(std::get<0>(chave) + " " + std::get<1>(chave) + " " + std::get<2>(chave));
      EXPECT_EQ(pago, liquidoDoDemonstrativo[chave]);
    }
  }

  auto base = [](const TBases& b, const char* codigo) {
    auto it = b.find(codigo);
    return it == b.end() ? 0LL : it->second;
  };
  auto centavos = [](double v) { return std::llround(v * 100); };
  // The 13th salary (annual period): its CP, IRRF and FGTS bases are the
  // whole 13th, once; the FGTS base of each instalment is what the payroll
  // deposited on (the advance, then the rest), the advance none of CP.
  for (const auto& c : teste_demo::kCasos13Salario) {
    const std::string cpf = cpfDe(c.Empresa, c.Contrato);
    SCOPED_TRACE("13º " + std::to_string(c.Empresa) + "/" + std::to_string(c.Contrato));
    long long adiantamento = 0, fgtsAdiantamento = 0;
    for (const auto& a : teste_demo::kCasos13Adiantamento)
      if (a.Empresa == c.Empresa && a.Contrato == c.Contrato) {
        adiantamento = centavos(a.Bruto);
        fgtsAdiantamento = centavos(a.FGTS);
      }
    ASSERT_GT(adiantamento, 0);
    TBases total;
    std::multiset<std::pair<long long, long long>> parcelas;  // (FGTS12, CP12) per demonstrative
    for (const auto& [chave, b] : porDemonstrativo) {
      if (std::get<0>(chave) != cpf || std::get<1>(chave) != "2025") continue;
      for (const auto& [codigo, v] : b) total[codigo] += v;
      parcelas.insert({base(b, "FGTS12"), base(b, "CP12")});
    }
    EXPECT_EQ(base(total, "CP12"), centavos(c.Bruto));
    EXPECT_EQ(base(total, "IRRF12"), centavos(c.Bruto));
    EXPECT_EQ(base(total, "FGTS12"), centavos(c.Bruto));
    // 8 % of each instalment's base, rounded to cents, is what it deposited.
    long long depositado = 0;
    for (const auto& [fgts, cp] : parcelas) depositado += std::llround(fgts * 8 / 100.0);
    EXPECT_EQ(depositado, fgtsAdiantamento + centavos(c.FGTS));
    EXPECT_EQ(parcelas, (std::multiset<std::pair<long long, long long>>{
                            {adiantamento, 0}, {centavos(c.Bruto) - adiantamento, centavos(c.Bruto)}}));
  }
  // The terminations: the balance of salary is the month's base, the 13th
  // salaries the 13th's, the notices FGTS's notice base; none of them the
  // notice or the vacation for CP; FGTS on what the payroll deposited on.
  const struct {
    int Empresa, Contrato;
    double Mes, Decimo, Aviso, Indenizado;  // balance; 13th; paid notice; notice and vacation out of IRRF
  } rescisoes[] = {
      {2, 2, 1050.00, 1400.00, 0, 700.00},
      {2, 3, 1800.00, 2700.00, 6480.00, 7680.00},
  };
  for (const auto& r : rescisoes) {
    SCOPED_TRACE("rescisão " + std::to_string(r.Empresa) + "/" + std::to_string(r.Contrato));
    const std::string cpf = cpfDe(r.Empresa, r.Contrato);
    TBases total;
    for (const auto& [chave, b] : porDemonstrativo)
      if (std::get<0>(chave) == cpf && std::get<1>(chave) == "deslig")
        for (const auto& [codigo, v] : b) total[codigo] += v;
    EXPECT_EQ(base(total, "CP11"), centavos(r.Mes));
    EXPECT_EQ(base(total, "CP12"), centavos(r.Decimo));
    EXPECT_EQ(base(total, "IRRF11"), centavos(r.Mes));
    EXPECT_EQ(base(total, "IRRF12"), centavos(r.Decimo));
    EXPECT_EQ(base(total, "IRRF74"), centavos(r.Indenizado));
    EXPECT_EQ(base(total, "FGTS11"), centavos(r.Mes));
    EXPECT_EQ(base(total, "FGTS12"), centavos(r.Decimo));
    EXPECT_EQ(base(total, "FGTS21"), centavos(r.Aviso));
    for (const auto& c : teste_demo::kCasosRescisao)
      if (c.Empresa == r.Empresa && c.Contrato == r.Contrato) {
        EXPECT_EQ((base(total, "FGTS11") + base(total, "FGTS12") + base(total, "FGTS21")) * 8, centavos(c.FGTS) * 100);
      }
  }
  EXPECT_GT(porEvento["S-1200"], 0);
  EXPECT_GT(porEvento["S-1210"], 0);
}

// The events of an export folder, each valid against the official schema of
// its event, by a key of their own (company folder, event, worker or
// establishment or rubric, apuração and period, then a count for those that
// share it), each without its Id: the Id holds the transaction's code and the
// time of its recording, the only fields that tell two recordings apart (no
// event of these writers carries another timestamp).
std::map<std::string, std::string> EventosDaPasta(const fs::path& pasta) {
  const std::string xsd = std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/";
  std::map<std::string, std::string> r;
  std::map<std::string, int> vezes;
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    if (!e.is_regular_file()) continue;
    const std::string xml = pl::LerArquivo(e.path().string());
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str())) << e.path();
    pugi::xml_node evento =
        doc.child("eSocial").find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml),
                                                      xsd + evento.name() + ".xsd"),
              "")
        << e.path() << "\n" << xml;
    evento.remove_attribute("Id");
    std::ostringstream texto;
    doc.save(texto, "", pugi::format_raw);
    // A worker's event by worker, apuração and period; a table's by its content.
    std::string chave = e.path().parent_path().filename().string() + " " + evento.name();
    const std::string cpf = Texto(evento, "cpfTrab") + Texto(evento, "cpfBenef");
    if (!cpf.empty())
      chave += " " + cpf + " " + Texto(evento, "indApuracao") + " " + Texto(evento, "perApur");
    else
      chave += " " + texto.str();
    chave += " #" + std::to_string(++vezes[chave]);
    r[chave] = texto.str();
  }
  return r;
}

// What the round trip restores, from the database's own rows, one line each:
// the calculated items the remunerations carry (the rubrics' events and the
// vacation receipt's net discounted in the payroll, structures
// 97.07.01/97.07.02, not the bases and totals of 5000 on, nor the vacation
// and termination periods, whose pay the receipts and terminations hold);
// every payment of those calculations with its date and net (the
// payroll's own by the calculation's payment date less what a vacation
// receipt paid of it, the import's as it recorded each S-1210 payment); the
// terminations with their dates, cause, notice and amounts.
std::string LinhasDaIdaEVolta() {
  std::string r;
  auto ce = pl::ExecutarSQL(
      "SELECT PC.COMPET, PC.CODIGOTIPOCALC, CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, "
      "CE.REFEREVENTO, CE.VALOREVENTO FROM CALCULOEVENTO CE JOIN EVENTO EV ON EV.CODIGOEVENTO = "
      "CE.CODIGOEVENTO JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
      "FP.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND FP.CODIGOPERCALCULO = CE.CODIGOPERCALCULO JOIN "
      "PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
      "FP.CODIGOPERCALCULO WHERE CE.CODIGOEVENTO < 5000 AND CE.VALOREVENTO <> 0 AND "
      "COALESCE(EV.GERARESOCIAL, 'S') <> 'N' AND PC.CODIGOTIPOCALC NOT IN (50, 52, 60, 61) AND "
      "COALESCE(FP.GERARESOCIAL, 1) NOT IN (0, 2) ORDER BY 1, 2, 3, 4, 5");
  for (ce->First(); !ce->Eof(); ce->Next())
    r += "calculo " + pl::FormatDateTime("yyyy-mm", ce->Fields(0)->AsDateTime()) + " tipo " +
         ce->Fields(1)->AsString() + " " + ce->Fields(2)->AsString() + "/" + ce->Fields(3)->AsString() + " evento " +
         ce->Fields(4)->AsString() + " = " + pl::FormatFloat("0.00##", ce->Fields(5)->AsFloat()) + " | " +
         pl::FormatFloat("0.00", ce->Fields(6)->AsFloat()) + "\n";
  auto pg = pl::ExecutarSQL(
      "SELECT PC.COMPET, PC.CODIGOTIPOCALC, FP.CODIGOEMPRESA, FP.CODIGOFUNCCONTR, COALESCE(FP.DATAPGTOFOLHA, "
      "PC.DATAPGTO) FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND "
      "PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE PC.CODIGOTIPOCALC NOT IN (50, 52, 60, 61) AND "
      "COALESCE(FP.GERARESOCIAL, 1) NOT IN (0, 2) AND EXISTS (SELECT 1 FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = "
      "FP.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND CE.CODIGOPERCALCULO = FP.CODIGOPERCALCULO AND "
      "CE.CODIGOEVENTO < 5000 AND CE.VALOREVENTO <> 0) ORDER BY 1, 2, 3, 4");
  for (pg->First(); !pg->Eof(); pg->Next())
    r += "pagamento " + pl::FormatDateTime("yyyy-mm", pg->Fields(0)->AsDateTime()) + " tipo " +
         pg->Fields(1)->AsString() + " " + pg->Fields(2)->AsString() + "/" + pg->Fields(3)->AsString() + " em " +
         (pg->Fields(4)->IsNull() ? std::string("-") : pl::FormatDateTime("yyyy-mm-dd", pg->Fields(4)->AsDateTime())) +
         "\n";
  auto rs = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, CODIGOCAUSA, "
      "AVISOPREVIO, DATAAVISOPREVIO, DIASAVISOPREVIO, DIASAVISOPREVIOPROP FROM RESCISAO ORDER BY 1, 2, 3");
  auto campo = [&rs](int i) {
    return " " + (rs->Fields(i)->IsNull()      ? std::string("-")
                  : i == 4 || i == 5 || i == 8 ? pl::FormatDateTime("yyyy-mm-dd", rs->Fields(i)->AsDateTime())
                                               : rs->Fields(i)->AsString());
  };
  for (rs->First(); !rs->Eof(); rs->Next()) {
    r += "rescisao";
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8}) r += campo(i);
    // The notice's kind and days on a line of their own (see kAvisoEsperado).
    r += "\naviso";
    for (int i : {0, 1, 2, 7, 9, 10}) r += campo(i);
    r += "\n";
  }
  auto rv = pl::ExecutarSQL(
      "SELECT V.CODIGOEMPRESA, V.CODIGOFUNCCONTR, V.COMPLEMENTAR, V.CODIGOEVENTO, V.REFEREVENTO, V.VALOREVENTO FROM "
      "RESCISAOEVENTO V JOIN EVENTO EV ON EV.CODIGOEVENTO = V.CODIGOEVENTO WHERE V.CODIGOEVENTO < 5000 AND "
      "V.VALOREVENTO <> 0 AND COALESCE(EV.GERARESOCIAL, 'S') <> 'N' ORDER BY 1, 2, 3, 4");
  for (rv->First(); !rv->Eof(); rv->Next())
    r += "verba " + rv->Fields(0)->AsString() + "/" + rv->Fields(1)->AsString() + "/" + rv->Fields(2)->AsString() +
         " evento " + rv->Fields(3)->AsString() + " = " + pl::FormatFloat("0.00##", rv->Fields(4)->AsFloat()) + " | " +
         pl::FormatFloat("0.00", rv->Fields(5)->AsFloat()) + "\n";
  return r;
}

// Every row the terminations hold, one line each: the items, the money
// totals, the bases and the zero-valued taxes, with reference, value and
// base.
std::string EventosRescisaoDaIdaEVolta() {
  std::string r;
  auto rv = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO, "
      "BASEEVENTO "
      "FROM RESCISAOEVENTO ORDER BY 1, 2, 3, 4");
  auto numero = [&rv](int i) {
    return rv->Fields(i)->IsNull() ? std::string("-") : pl::FormatFloat("0.00##", rv->Fields(i)->AsFloat());
  };
  for (rv->First(); !rv->Eof(); rv->Next())
    r += "rescisao " + rv->Fields(0)->AsString() + "/" + rv->Fields(1)->AsString() + "/" +
         rv->Fields(2)->AsString() + " evento " + rv->Fields(3)->AsString() + " = " + numero(4) + " | " +
         numero(5) + " base " + numero(6) + "\n";
  return r;
}

// The vacation receipts that start in a vacation period's dates, one line
// each: the header (acquisition period, enjoyment, days, allowance, payment
// date) and the receipt's items and money totals with reference and value
// (not the bases, which the payslip's items do not carry).
std::string LinhasDosRecibosFerias() {
  std::string r;
  const char* const periodos =
      "EXISTS (SELECT 1 FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
      "PC.CODIGOTIPOCALC IN "
      "(50, 52) AND R.DATAINICIALFERIAS BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)";
  auto data = [](const pl::TField* f) {
    return f->IsNull() ? std::string("-") : pl::FormatDateTime("yyyy-mm-dd", f->AsDateTime());
  };
  auto rf = pl::ExecutarSQL(
      std::string(
          "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.SEQRECIBOFERIAS, R.DATAINICIAL, R.DATAINICIALFERIAS, "
          "R.DATAFINALFERIAS, R.DIASFERIAS, R.DIASABONO, R.DATAABONO, R.DATAPGTO, R.TIPORECIBO FROM "
          "RECIBOFERIAS R WHERE ") +
      periodos + " ORDER BY 1, 2, 3, 4");
  for (rf->First(); !rf->Eof(); rf->Next())
    r += "recibo " + rf->Fields(0)->AsString() + "/" + rf->Fields(1)->AsString() + "/" +
         rf->Fields(2)->AsString() + " " + data(rf->Fields(3)) + " " + data(rf->Fields(4)) + " a " +
         data(rf->Fields(5)) + " dias " + pl::FormatFloat("0.00", rf->Fields(6)->AsFloat()) + " abono " +
         pl::FormatFloat("0.00", rf->Fields(7)->AsFloat()) + " " + data(rf->Fields(8)) + " pago " +
         data(rf->Fields(9)) + " tipo " + rf->Fields(10)->AsString() + "\n";
  auto fe = pl::ExecutarSQL(
      std::string(
          "SELECT V.CODIGOEMPRESA, V.CODIGOFUNCCONTR, V.DATAINICIALFERIAS, V.CODIGOEVENTO, V.REFEREVENTO, "
          "V.VALOREVENTO FROM FERIASEVENTO V JOIN RECIBOFERIAS R ON R.CODIGOEMPRESA = V.CODIGOEMPRESA AND "
          "R.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR AND R.DATAINICIAL = V.DATAINICIAL AND "
          "R.DATAINICIALFERIAS = V.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = V.SEQRECIBOFERIAS JOIN EVENTO "
          "EV ON EV.CODIGOEVENTO = V.CODIGOEVENTO WHERE ") +
      periodos +
      " AND ((V.CODIGOEVENTO < 5000 AND EV.TIPOEVENTO <> 4) OR V.CODIGOEVENTO IN (5020, 5021, 5022, 5023)) "
      "ORDER BY 1, 2, 3, 4");
  for (fe->First(); !fe->Eof(); fe->Next())
    r += "evento do recibo " + fe->Fields(0)->AsString() + "/" + fe->Fields(1)->AsString() + " " +
         data(fe->Fields(2)) + " evento " + fe->Fields(3)->AsString() + " = " +
         pl::FormatFloat("0.00##", fe->Fields(4)->AsFloat()) + " | " +
         pl::FormatFloat("0.00", fe->Fields(5)->AsFloat()) + "\n";
  return r;
}

// The bases and totals of the payrolls the round trip restores (the kinds
// of LinhasDaIdaEVolta, not the vacation receipts nor the terminations):
// every item's base (BASEEVENTO), as the calculation records it from the
// events' incidences, and each row of the totals and tax bases (5000 on)
// with its base, reference and value.
std::string BasesDaIdaEVolta() {
  std::string r;
  auto ce = pl::ExecutarSQL(
      "SELECT PC.COMPET, PC.CODIGOTIPOCALC, CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, "
      "CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO FROM CALCULOEVENTO CE JOIN EVENTO EV ON "
      "EV.CODIGOEVENTO = CE.CODIGOEVENTO JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
      "FP.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND FP.CODIGOPERCALCULO = CE.CODIGOPERCALCULO JOIN "
      "PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
      "FP.CODIGOPERCALCULO WHERE PC.CODIGOTIPOCALC NOT IN (50, 52, 60, 61) AND "
      "COALESCE(FP.GERARESOCIAL, 1) NOT IN (0, 2) AND (CE.CODIGOEVENTO >= 5000 OR (CE.VALOREVENTO <> 0 "
      "AND COALESCE(EV.GERARESOCIAL, 'S') <> 'N')) ORDER BY 1, 2, 3, 4, 5");
  for (ce->First(); !ce->Eof(); ce->Next()) {
    const bool total = ce->Fields(4)->AsInteger() >= 5000;
    r += std::string(total ? "total " : "base ") +
         pl::FormatDateTime("yyyy-mm", ce->Fields(0)->AsDateTime()) + " tipo " + ce->Fields(1)->AsString() +
         " " + ce->Fields(2)->AsString() + "/" + ce->Fields(3)->AsString() + " evento " +
         ce->Fields(4)->AsString() + " = " + pl::FormatFloat("0.00", ce->Fields(5)->AsFloat());
    if (total)
      r += " | " + pl::FormatFloat("0.00##", ce->Fields(6)->AsFloat()) + " | " +
           pl::FormatFloat("0.00", ce->Fields(7)->AsFloat());
    r += "\n";
  }
  return r;
}

// The bases the round trip leaves out: those of the vacation's IRRF (811)
// in the monthly payroll of the vacation month (July), which that payroll
// takes from the vacation receipt's own IRRF row; the receipt the import
// rebuilds carries the payroll's items as imported, with no base for it.
// (The vacation's INSS, 801, takes its base from the rebuilt receipt's
// items, recalculated once the receipt is there.)
const char kBasesFeriasEsperado[] =
    "- base 2025-07 tipo 1 1/1 evento 811 = 3897,96\n"
    "- base 2025-07 tipo 1 1/7 evento 811 = 3838,58\n"
    "- base 2025-07 tipo 1 2/1 evento 811 = 4929,96\n"
    "+ base 2025-07 tipo 1 1/1 evento 811 = 0,00\n"
    "+ base 2025-07 tipo 1 1/7 evento 811 = 0,00\n"
    "+ base 2025-07 tipo 1 2/1 evento 811 = 0,00\n";

// The one difference the round trip leaves in the rows: the notice of the
// demo's terminations (company, contract, complement, AVISOPREVIO,
// DIASAVISOPREVIO, DIASAVISOPREVIOPROP). The demo enters them without the
// notice's kind (the calculation reads the notice from its dates) and with 0
// days for the worked notice of 2/2; the S-2299 states the kind (dtAvPrv: a
// worked notice, 1; indPagtoAPI S: an indemnified one, 2), which the import
// records, and carries no days for a worked notice, which stay empty.
const char kAvisoEsperado[] =
    "- aviso 2 2 0 - 0 0\n"
    "- aviso 2 3 0 - 30 24\n"
    "+ aviso 2 2 0 1 - -\n"
    "+ aviso 2 3 0 2 30 24\n";

// The lines of `antes` missing from `depois` ("- ") and those only in `depois` ("+ ").
std::string Diferencas(const std::string& antes, const std::string& depois) {
  auto linhas = [](const std::string& t) {
    std::multiset<std::string> r;
    std::istringstream in(t);
    for (std::string l; std::getline(in, l);) r.insert(l);
    return r;
  };
  const auto a = linhas(antes), d = linhas(depois);
  std::vector<std::string> so;
  std::set_difference(a.begin(), a.end(), d.begin(), d.end(), std::back_inserter(so));
  std::string r;
  for (const auto& l : so) r += "- " + l + "\n";
  so.clear();
  std::set_difference(d.begin(), d.end(), a.begin(), a.end(), std::back_inserter(so));
  for (const auto& l : so) r += "+ " + l + "\n";
  return r;
}

// The demo's month exported, imported into a fresh database with the demo's
// registration, generated and exported again.
void MesDemoeSocialFb::IdaEVolta() {
  CalcularTudo();
  if (HasFatalFailure()) return;
  GerarEventos();
  if (HasFatalFailure()) return;
  const fs::path ida = pasta_ / "ida";
  teste_demo::TSaida s = Exportar(ida);
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  const auto antes = EventosDaPasta(ida);
  std::map<std::string, int> porEvento;
  for (const auto& [chave, xml] : antes) ++porEvento[chave.substr(13, chave.find(' ', 13) - 13)];
  for (const char* evento : {"evtTabRubrica", "evtRemun", "evtPgtos", "evtFechaEvPer", "evtDeslig", "evtAdmissao"})
    EXPECT_GT(porEvento[evento], 0) << evento;
  // The three July vacations and 2/3's sickness (one leave from its first day).
  EXPECT_EQ(porEvento["evtAfastTemp"], 4);
  std::string linhasAntes;
  Ler([&] { linhasAntes = LinhasDaIdaEVolta(); });
  std::string rescisoesAntes;
  Ler([&] { rescisoesAntes = EventosRescisaoDaIdaEVolta(); });
  std::string basesAntes;
  Ler([&] { basesAntes = BasesDaIdaEVolta(); });
  ASSERT_NE(linhasAntes.find("rescisao"), std::string::npos);
  // What a clerk reads of each payroll period: the stored consultation of
  // the payroll (gross, taxes and net per contract), through the host's
  // command; among them the payrolls of the vacation month, whose net
  // discounts what the vacation receipts paid before them.
  std::vector<std::pair<int, int>> periodos;
  bool descontaRecibo = false;
  Ler([&] {
    auto pc = pl::ExecutarSQL(
        "SELECT PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO FROM PERIODOCALCULO PC WHERE PC.CODIGOTIPOCALC NOT IN "
        "(50, 52, 60, 61) ORDER BY 1, 2");
    for (pc->First(); !pc->Eof(); pc->Next())
      periodos.emplace_back(pc->Fields(0)->AsInteger(), pc->Fields(1)->AsInteger());
    descontaRecibo =
        !pl::ExecutarSQL(
             "SELECT 1 FROM CALCULOEVENTO CE JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO "
             "WHERE CE.VALOREVENTO <> 0 AND EV.CODIGOESTRUT IN ('97.07.01', '97.07.02')")
             ->Eof();
  });
  ASSERT_TRUE(descontaRecibo);
  // The terminations' consultation (gross, taxes, FGTS and its fine, net
  // per termination) of each termination period.
  std::vector<std::pair<int, int>> periodosRescisao;
  Ler([&] {
    auto pc = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOTIPOCALC = 60 ORDER BY 1, 2");
    for (pc->First(); !pc->Eof(); pc->Next())
      periodosRescisao.emplace_back(pc->Fields(0)->AsInteger(), pc->Fields(1)->AsInteger());
  });
  ASSERT_FALSE(periodosRescisao.empty());
  // The vacation receipts' consultation of each vacation period.
  std::vector<std::pair<int, int>> periodosFerias;
  std::string recibosAntes;
  Ler([&] {
    auto pc = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOTIPOCALC IN (50, 52) ORDER "
        "BY 1, 2");
    for (pc->First(); !pc->Eof(); pc->Next())
      periodosFerias.emplace_back(pc->Fields(0)->AsInteger(), pc->Fields(1)->AsInteger());
    recibosAntes = LinhasDosRecibosFerias();
  });
  ASSERT_FALSE(periodosFerias.empty());
  ASSERT_NE(recibosAntes.find("evento do recibo"), std::string::npos) << recibosAntes;
  auto consultas = [&] {
    std::string r;
    auto consultar = [&](const char* consulta, int empresa, int periodo) {
      const teste_demo::TSaida c = Rodar(std::string("consulta ") + consulta + " --db " + Especificacao() +
                                         " -p CODIGOEMPRESA=" + std::to_string(empresa) +
                                         " -p CODIGOPERCALCULO=" + std::to_string(periodo));
      EXPECT_EQ(c.Codigo, 0) << c.Out << c.Err;
      r += std::string(consulta) + " empresa " + std::to_string(empresa) + " período " +
           std::to_string(periodo) + "\n" + c.Out;
    };
    for (const auto& [empresa, periodo] : periodos) consultar("ResultadoFolhaDemo01", empresa, periodo);
    for (const auto& [empresa, periodo] : periodosRescisao)
      consultar("ResultadoFolhaDemo03", empresa, periodo);
    for (const auto& [empresa, periodo] : periodosFerias) consultar("ResultadoFolhaDemo02", empresa, periodo);
    // The TRCT of each termination period as printed, when a PDF reader is
    // installed.
    if (teste_pdf::LeitorPdfDisponivel())
      for (const auto& [empresa, periodo] : periodosRescisao) {
        const std::string pdf =
            (pasta_ / ("trct-" + std::to_string(empresa) + "-" + std::to_string(periodo) + ".pdf")).string();
        const teste_demo::TSaida t =
            Rodar("run nmoxRRTermoRescisaoCtroTrab --db " + Especificacao() +
                  " pCodigoEmpresa=" + std::to_string(empresa) +
                  " pCodigoPerCalculo=" + std::to_string(periodo) + " --pdf " + teste_pdf::Aspas(pdf));
        EXPECT_EQ(t.Codigo, 0) << t.Out << t.Err;
        r += "TRCT empresa " + std::to_string(empresa) + " período " + std::to_string(periodo) + "\n" +
             teste_pdf::TextoPdf(pdf);
        std::filesystem::remove(pdf);
      }
    // The payslips of each payroll period, as the payslip report's data
    // sets (every line a clerk reads: items, reference, value, the bases and
    // the net at the foot), written into the run's folder.
    for (const auto& [empresa, periodo] : periodos) {
      const teste_demo::TSaida h = Rodar(
          "run TnMoxDPHoleriteRelGrafico --db " + Especificacao() + " pEmpresaAtiva=" + std::to_string(empresa) +
          " pCodigoEmpresa=" + std::to_string(empresa) + " pCodigoPerCalculo=" + std::to_string(periodo) +
          " pModeloLayout=0");
      // (a period without payslips prints nothing and ends 1)
      r += "holerites empresa " + std::to_string(empresa) + " período " + std::to_string(periodo) +
           " saída " + std::to_string(h.Codigo) + "\n";
      for (const char* conjunto : {"cdsPrincipal", "cdsEvento", "cdsTotais"}) {
        const fs::path csv = pasta_ / (std::string("nmoxRRHolerite_") + conjunto + ".csv");
        if (fs::exists(csv)) r += pl::LerArquivo(csv.string());
        fs::remove(csv);
      }
    }
    return r;
  };
  const std::string consultasAntes = consultas();
  ASSERT_NE(consultasAntes.find("LIQUIDO"), std::string::npos) << consultasAntes;
  // Both terminations with their net in the first database.
  ASSERT_NE(consultasAntes.find("2.966,25"), std::string::npos) << consultasAntes;
  ASSERT_NE(consultasAntes.find("11.820,54"), std::string::npos) << consultasAntes;
  // The three receipts of July with their net in the first database.
  for (const char* liquido : {"5.892,09", "3.687,51", "7.245,67"})
    ASSERT_NE(consultasAntes.find(liquido), std::string::npos) << liquido << "\n" << consultasAntes;
  if (teste_pdf::LeitorPdfDisponivel()) {
    const auto trct = consultasAntes.find("TRCT empresa 2");
    ASSERT_NE(trct, std::string::npos) << consultasAntes;
    EXPECT_NE(consultasAntes.find("11.820,54", trct), std::string::npos) << consultasAntes.substr(trct);
  }

  std::string remuneracoes;
  ImportarNumBancoNovo(ida, &remuneracoes);
  if (HasFatalFailure()) return;
  // July's payrolls of 1/1 and 1/7 and of 2/1 discount the receipts paid
  // before them.
  EXPECT_NE(
      remuneracoes.find("Líquido dos recibos de férias pagos antes da folha descontado nela (empresa 1, "
                        "período de cálculo 5 (07/2025)): 2 contrato(s)."),
      std::string::npos)
      << remuneracoes;
  EXPECT_NE(
      remuneracoes.find("Líquido dos recibos de férias pagos antes da folha descontado nela (empresa 2, "
                        "período de cálculo 5 (07/2025)): 1 contrato(s)."),
      std::string::npos)
      << remuneracoes;
  // The same calculations, payments and terminations.
  std::string linhasDepois;
  Ler([&] { linhasDepois = LinhasDaIdaEVolta(); });
  EXPECT_EQ(Diferencas(linhasAntes, linhasDepois), kAvisoEsperado);
  // Every row of the terminations as the calculation recorded it: items,
  // totals, bases (5002, 5031, 5041, 5043) and zero-valued taxes, each with
  // its base.
  std::string rescisoesDepois;
  Ler([&] { rescisoesDepois = EventosRescisaoDaIdaEVolta(); });
  EXPECT_EQ(Diferencas(rescisoesAntes, rescisoesDepois), "") << rescisoesAntes;
  EXPECT_NE(desligamentos_.find("Totais e bases das rescisões gravados pelo cálculo da rescisão: empresa 2, "
                                "período de cálculo 8, contrato(s) 2;3, 2 rescisão(ões)."),
            std::string::npos)
      << desligamentos_;
  EXPECT_EQ(desligamentos_.find("ficaram com o valor importado"), std::string::npos) << desligamentos_;
  // The vacation receipts' events rebuilt from the payslip's vacation items
  // and the payment on the receipt's date.
  EXPECT_NE(
      remuneracoes.find("Recibos de férias refeitos das verbas de férias da folha e do pagamento na data do "
                        "recibo (empresa 1, período de cálculo 5 (07/2025)): 2 recibo(s)."),
      std::string::npos)
      << remuneracoes;
  EXPECT_NE(
      remuneracoes.find("Recibos de férias refeitos das verbas de férias da folha e do pagamento na data do "
                        "recibo (empresa 2, período de cálculo 5 (07/2025)): 1 recibo(s)."),
      std::string::npos)
      << remuneracoes;
  Ler([&] { EXPECT_EQ(Diferencas(recibosAntes, LinhasDosRecibosFerias()), ""); });
  // Every item's base (the hour value of the hours, the vacation's of its
  // one-third, the salary of the advance, the table's simplified deduction)
  // and every total and tax base of those payrolls, the vacation's taxes
  // of the vacation month aside.
  std::string basesDepois;
  Ler([&] { basesDepois = BasesDaIdaEVolta(); });
  EXPECT_EQ(Diferencas(basesAntes, basesDepois), kBasesFeriasEsperado);
  // The payroll's totals and bases (5020, 5021, 5023, 5031, 5041, the
  // zero-valued taxes) written as the calculation records them, the
  // vacation receipts' net discounted in the vacation month's payroll, and
  // the terminations' money totals (5020, 5021, 5023): the gross and net of
  // every contract and termination read as in the first database.
  // The payslips of July (the vacation month) of 1/1 and 2/1 read the
  // month's FGTS from the employee's tax rows: in both databases the FGTS
  // events' own (98.01, 8 % of the whole base 5.927,78 and 7.577,78 rounded
  // once: 474,22 and 606,22), not the receipt's and the month's parts each
  // cut to the cent (474,21 and 606,21).
  for (const auto& [linha, fgts] : {std::pair{"\n5;1;1;1;0;;1;", ";474,22;"}, std::pair{"\n5;2;1;1;0;;1;", ";606,22;"}}) {
    const std::size_t i = consultasAntes.find(linha), f = consultasAntes.find('\n', i + 1);
    ASSERT_NE(i, std::string::npos) << linha;
    EXPECT_NE(consultasAntes.substr(i + 1, f - i - 1).find(fgts), std::string::npos) << consultasAntes.substr(i + 1, f - i - 1);
  }
  EXPECT_EQ(Diferencas(consultasAntes, consultas()), "");

  // Generated and exported again as the first database was, through the
  // same screens. What the fresh database imported (the employer's tables,
  // rubrics, admissions, remunerations, payments, closings, terminations)
  // eSocial already holds, processed: no new inclusion or original of their
  // keys (eSocial refuses it as a duplicate), and the generation says so (the
  // remunerations and payments, imported without a receipt, cannot be
  // rectified; the closings are no new ones; the initial load finds its
  // events recorded). Only what is new comes out.
  // A rubric company 1 takes up after the import (event 4, which the first
  // database's company never used) is what is new: its S-1010 goes out.
  Ler([] {
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 4, "
        "DATE '2000-01-01', 1)");
  });
  std::string saidas;
  GerarEventos(&saidas);
  if (HasFatalFailure()) return;
  EXPECT_NE(saidas.find("Empresa 1: 1 evento(s) gravado(s): S-1010 1."), std::string::npos) << saidas;
  const fs::path volta = pasta_ / "volta";
  s = Exportar(volta);
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  const auto depois = EventosDaPasta(volta);
  // The export says what it left out: every file of the first export came
  // back as a transaction processed by eSocial, none of them written again,
  // and what it wrote is what the folder holds.
  {
    auto arquivos = [](const fs::path& pasta) {
      int n = 0;
      for (const auto& e : fs::recursive_directory_iterator(pasta)) n += e.is_regular_file() ? 1 : 0;
      return n;
    };
    const int enviados = arquivos(ida), escritos = arquivos(volta);
    int transacoes = 0, processadas = 0;
    Ler([&] {
      auto d = pl::ExecutarSQL(
          "SELECT COUNT(*), SUM(CASE WHEN STATUS IN (8, 15) THEN 1 ELSE 0 END) FROM ESOCIALTRANSACAO WHERE "
          "CODIGOEMPRESA IN (1, 2) AND EVENTO IN ('S-1000', 'S-1005', 'S-1010', 'S-1020', 'S-1200', 'S-1210', "
          "'S-1299', 'S-2200', 'S-2230', 'S-2299')");
      transacoes = d->Fields(0)->AsInteger();
      processadas = d->Fields(1)->IsNull() ? 0 : d->Fields(1)->AsInteger();
    });
    EXPECT_EQ(processadas, enviados);
    EXPECT_EQ(escritos, 1) << "só a rubrica nova";
    EXPECT_NE(s.Out.find(std::to_string(transacoes - escritos) + " transação(ões) não exportada(s) para envio: "),
              std::string::npos)
        << transacoes << "\n" << s.Out;
    EXPECT_NE(s.Out.find(" " + std::to_string(enviados) + " já processada(s) pelo eSocial"), std::string::npos)
        << enviados << "\n" << s.Out;
    EXPECT_NE(s.Out.find(std::to_string(escritos) + " arquivo(s) XML do eSocial gravado(s) em " + volta.string()),
              std::string::npos)
        << s.Out;
  }
  auto importado = [](const std::string& chave) {
    for (const char* e :
         {" evtRemun ", " evtPgtos ", " evtFechaEvPer ", " evtDeslig ", " evtInfoEmpregador ",
          " evtTabEstab ", " evtTabRubrica ", " evtTabLotacao ", " evtAdmissao ", " evtAfastTemp "})
      if (chave.find(e) != std::string::npos) return true;
    return false;
  };
  std::string so1, so2;
  int remuneracoesEPagamentos = 0, fechamentos = 0;
  for (const auto& [chave, xml] : antes) {
    if (chave.find(" evtRemun ") != std::string::npos || chave.find(" evtPgtos ") != std::string::npos)
      ++remuneracoesEPagamentos;
    if (chave.find(" evtFechaEvPer ") != std::string::npos) ++fechamentos;
    if (!depois.count(chave) && !importado(chave)) so1 += chave + "\n";
  }
  // An S-1210 that would pay nothing is never written, so none comes back.
  std::string semPagamento;
  int rubricasNovas = 0;
  for (const auto& [chave, xml] : depois) {
    if (chave.starts_with("Empresa_0001 evtTabRubrica ") &&
        xml.find("<codRubr>4</codRubr>") != std::string::npos)
      ++rubricasNovas;
    else if (chave.find(" evtPgtos ") != std::string::npos && xml.find("<infoPgto>") == std::string::npos)
      semPagamento += chave + "\n";
    else if (!antes.count(chave) || importado(chave))
      so2 += chave + "\n";
  }
  EXPECT_EQ(so1, "") << "só na primeira exportação";
  EXPECT_EQ(so2, "") << "só na segunda exportação";
  EXPECT_EQ(rubricasNovas, 1);
  EXPECT_EQ(semPagamento, "");
  for (const auto& [chave, xml] : antes)
    if (depois.count(chave)) {
      EXPECT_EQ(depois.at(chave), xml) << chave;
    }
  // The notices add up to what was left out.
  auto somar = [&saidas](const std::string& depoisDoNumero) {
    int total = 0;
    for (std::size_t i = saidas.find(depoisDoNumero); i != std::string::npos;
         i = saidas.find(depoisDoNumero, i + 1)) {
      std::size_t j = i;
      while (j > 0 && std::isdigit(static_cast<unsigned char>(saidas[j - 1]))) --j;
      if (j < i) total += std::stoi(saidas.substr(j, i - j));
    }
    return total;
  };
  EXPECT_EQ(fechamentos, 12);
  EXPECT_EQ(
      somar(" fechamento(s) (S-1299) não gerado(s) de novo: a competência já está fechada por um fechamento "
            "processado pelo eSocial"),
      fechamentos)
      << saidas;
  EXPECT_GT(remuneracoesEPagamentos, 0);
  // (the rows the import marked as declared are no candidates at all)
  const int semRecibo = somar(
      " evento(s) não gerado(s) de novo: o eSocial já processou o evento da mesma chave, registrado sem "
      "recibo");
  EXPECT_GT(semRecibo, 0) << saidas;
  EXPECT_LE(semRecibo, remuneracoesEPagamentos) << saidas;
}

TEST_F(MesDemoeSocialFb, TheDemoExportedImportedIntoAFreshDatabaseAndExportedAgainGivesTheSameEventsAndRows) {
  IdaEVolta();
}

// The same on the PostgreSQL server: the second database a fresh one with
// the demo's registration.
class IdaEVoltaDemoeSocial : public MesDemoeSocialFb, public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  pl::TTipoCon Tipo() const override { return GetParam(); }
};

TEST_P(IdaEVoltaDemoeSocial,
       TheDemoExportedImportedIntoAFreshDatabaseAndExportedAgainGivesTheSameEventsAndRows) {
  IdaEVolta();
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, IdaEVoltaDemoeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

// A company without the event that discounts the vacation's net (structure
// 97.07.01) is told so, naming the contract and the amount, and its July
// payroll keeps the totals the tax recalculation wrote; the other company's
// receipt is discounted. A receipt whose header the database lacks (1/7's,
// deleted) or whose payment date the S-1210 did not pay (2/1's, moved to
// 26/06) is not rebuilt, and the summary says why; 1/1's is.
TEST_F(MesDemoeSocialFb, AVacationNetWithoutItsEventIsNotDiscountedAndTheSummarySaysWhy) {
  CalcularTudo();
  if (HasFatalFailure()) return;
  GerarEventos();
  if (HasFatalFailure()) return;
  const fs::path ida = pasta_ / "ida";
  teste_demo::TSaida s = Exportar(ida);
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  std::string remuneracoes;
  ImportarNumBancoNovo(
      ida, &remuneracoes,
      [&] {
        Ler([] {
          pl::ExecutarSQLDireto(
              "DELETE FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO IN (SELECT CODIGOEVENTO FROM "
              "EVENTO "
              "WHERE CODIGOESTRUT = '97.07.01')");
          pl::ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7");
          pl::ExecutarSQLDireto(
              "UPDATE RECIBOFERIAS SET DATAPGTO = DATE '2025-06-26' WHERE CODIGOEMPRESA = 2 AND "
              "CODIGOFUNCCONTR = 1");
        });
      },
      1);
  if (HasFatalFailure()) return;
  EXPECT_NE(
      remuneracoes.find("O líquido dos recibos de férias pagos antes da folha não foi descontado nela "
                        "(empresa 1, período de cálculo 5 (07/2025)): a empresa 1 não usa nenhum evento "
                        "da estrutura 97.07.01, que desconta os 3.736,53 pagos antes da folha pelo recibo "
                        "de férias do contrato 1."),
      std::string::npos)
      << remuneracoes;
  EXPECT_NE(
      remuneracoes.find("Líquido dos recibos de férias pagos antes da folha descontado nela (empresa 2, "
                        "período de cálculo 5 (07/2025)): 1 contrato(s)."),
      std::string::npos)
      << remuneracoes;
  auto valor = [](int empresa, int contrato, int evento) {
    auto ds = pl::ExecutarSQL(
        "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
        "CODIGOPERCALCULO = 5 AND CODIGOEVENTO = :C",
        pl::VarArrayOf({empresa, contrato, evento}));
    return ds->Eof() ? -1.0 : ds->Fields(0)->AsFloat();
  };
  Ler([&] {
    // Nothing of company 1's discount written, not even its allowance's.
    EXPECT_EQ(valor(1, 1, 851), -1.0);
    // (the gross 8,083.34 less the month's deductions, the vacation's INSS
    // 413.15 and IRRF 161.43 among them)
    EXPECT_NEAR(valor(1, 1, 5020), 7282.42, 0.001);
    EXPECT_NEAR(valor(2, 1, 850), 4490.11, 0.001);
    EXPECT_NEAR(valor(2, 1, 851), 2755.56, 0.001);
    EXPECT_NEAR(valor(2, 1, 5020), 1777.33, 0.001);
  });
  EXPECT_NE(
      remuneracoes.find("Recibos de férias refeitos das verbas de férias da folha e do pagamento na data do "
                        "recibo (empresa 1, período de cálculo 5 (07/2025)): 1 recibo(s)."),
      std::string::npos)
      << remuneracoes;
  EXPECT_NE(
      remuneracoes.find("O recibo de férias do contrato 7 (empresa 1, período de cálculo 5 (07/2025)) não "
                        "foi refeito: a folha traz verbas de férias, mas o banco não tem o recibo de férias "
                        "que começa no período"),
      std::string::npos)
      << remuneracoes;
  EXPECT_NE(remuneracoes.find(
                "O recibo de férias do contrato 1 (empresa 2, período de cálculo 5 (07/2025)), que "
                "começa em 01/07/2025, não foi refeito: as verbas de férias da folha dão o líquido de "
                "7.245,67, e o S-1210 pagou 0,00 na data de pagamento do recibo (26/06/2025)."),
            std::string::npos)
      << remuneracoes;
  auto eventosDoRecibo = [](int empresa, int contrato) {
    return pl::ExecutarSQL(
               "SELECT COUNT(*) FROM FERIASEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
               "DATAINICIALFERIAS = DATE '2025-07-01'",
               pl::VarArrayOf({empresa, contrato}))
        ->Fields(0)
        ->AsInteger();
  };
  Ler([&] {
    EXPECT_GT(eventosDoRecibo(1, 1), 0);
    EXPECT_EQ(eventosDoRecibo(1, 7), 0);
    EXPECT_EQ(eventosDoRecibo(2, 1), 0);
  });
}

}  // namespace

namespace {

// An imported tax other than what the registration gives keeps the imported
// value (what eSocial holds) and the totals add it up: Ana's June INSS
// staged 10.00 above the calculation's, her gross as it was and her net less
// by as much.
TEST_F(MesDemoeSocialFb, AnImportedTaxOtherThanTheRegistrationGivesKeepsItsValueAndTheTotalsFollowIt) {
  CalcularTudo();
  if (HasFatalFailure()) return;
  GerarEventos();
  if (HasFatalFailure()) return;
  const fs::path ida = pasta_ / "ida";
  teste_demo::TSaida s = Exportar(ida);
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  auto valor = [](int evento) {
    return pl::ExecutarSQL(
               "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
               "CODIGOPERCALCULO = 2 AND CODIGOEVENTO = :E",
               pl::Variant(evento))
        ->Fields(0)
        ->AsFloat();
  };
  double inss = 0, liquido = 0, bruto = 0;
  Ler([&] {
    inss = valor(800);
    liquido = valor(5020);
    bruto = valor(5021);
  });
  ASSERT_GT(inss, 0);
  std::string remuneracoes;
  int alterados = 0;
  ImportarNumBancoNovo(ida, &remuneracoes, [&] {
    Ler([&] {
      alterados = pl::ExecutarSQLDireto(
          "UPDATE IMPXMLINFOPERAPUR SET VRRUBR = VRRUBR + 10 WHERE CODIGOEMPRESA = 1 AND CPFTRAB = "
          "'52998224725' AND "
          "PERAPUR = '2025-06' AND IDEDMDEV = '2-1' AND TRIM(CODRUBR) = '800'");
    });
  });
  if (HasFatalFailure()) return;
  ASSERT_EQ(alterados, 1);
  EXPECT_NE(
      remuneracoes.find("Totais e bases da folha gravados pelo recálculo dos impostos: empresa 1, período de "
                        "cálculo 2 (06/2025), 7 contrato(s)."),
      std::string::npos)
      << remuneracoes;
  EXPECT_EQ(remuneracoes.find("[Erro]"), std::string::npos) << remuneracoes;
  Ler([&] {
    EXPECT_NEAR(valor(800), inss + 10, 0.001);
    EXPECT_NEAR(valor(5021), bruto, 0.001);
    EXPECT_NEAR(valor(5020), liquido - 10, 0.001);
  });
}

// The demo's terminations imported into a fresh database, on both servers.
class RescisaoImportadaDemo : public MesDemoeSocialFb, public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  pl::TTipoCon Tipo() const override { return GetParam(); }
};

// A termination's tax other than the one the registration gives (the INSS of
// 2/3 sent 10,00 higher) keeps the imported value, an imported item the
// calculation does not write stays and one it writes that the S-2299 did not
// carry goes; the money totals follow, the bases stay as the calculation
// records them, and the summary says how many items were put back.
TEST_P(RescisaoImportadaDemo,
       AnImportedTerminationTaxOtherThanTheRegistrationGivesKeepsItsValueAndTheTotalsFollowIt) {
  CalcularTudo();
  if (HasFatalFailure()) return;
  GerarEventos();
  if (HasFatalFailure()) return;
  const fs::path ida = pasta_ / "ida";
  teste_demo::TSaida s = Exportar(ida);
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  int alterados = 0, relacionados = 0;
  ImportarNumBancoNovo(ida, nullptr, [&] {
    Ler([&] {
      alterados = pl::ExecutarSQLDireto(
          "UPDATE IMPXMLDESLIGDETVERB SET VRRUBR = 149.23 WHERE CODIGOEMPRESA = 2 AND TRIM(CODRUBR) = '800' "
          "AND "
          "VRRUBR BETWEEN 139.225 AND 139.235");
      // 2/3's rubric 409 related to event 3, which the calculation does not
      // write: the calculation's 409 goes, the imported 3 stays.
      relacionados = pl::ExecutarSQLDireto(
          "UPDATE IMPXMLRUBRICARELAC SET CODIGOEVENTO = 3 WHERE CODIGOEMPRESA = 2 AND TRIM(CODRUBR) = '409'");
    });
  });
  if (HasFatalFailure()) return;
  ASSERT_EQ(alterados, 1);
  ASSERT_EQ(relacionados, 1);
  EXPECT_NE(
      desligamentos_.find("3 evento(s) das rescisões da empresa 2, período de cálculo 8, contrato(s) 2;3 "
                          "ficaram com o valor importado, diferente do que o cálculo da rescisão achou pelo "
                          "cadastro; os totais somam o valor importado."),
      std::string::npos)
      << desligamentos_;
  EXPECT_EQ(desligamentos_.find("[Erro]"), std::string::npos) << desligamentos_;
  auto linha = [](int evento) {
    auto ds = pl::ExecutarSQL(
        "SELECT VALOREVENTO, BASEEVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
        "AND "
        "COMPLEMENTAR = 0 AND CODIGOEVENTO = :C",
        pl::Variant(evento));
    return ds->Eof() ? std::make_pair(-1.0, -1.0)
                     : std::make_pair(ds->Fields(0)->AsFloat(), ds->Fields(1)->AsFloat());
  };
  Ler([&] {
    EXPECT_NEAR(linha(800).first, 149.23, 0.001);
    EXPECT_NEAR(linha(800).second, 1800.00, 0.001);
    EXPECT_NEAR(linha(5021).first, 12180.00, 0.001);
    EXPECT_NEAR(linha(5023).first, 369.46, 0.001);
    EXPECT_NEAR(linha(5020).first, 11810.54, 0.001);
    EXPECT_NEAR(linha(5041).first, 1800.00, 0.001);
    EXPECT_NEAR(linha(5031).first, 1660.77, 0.001);
    EXPECT_NEAR(linha(3).first, 300.00, 0.001);
    EXPECT_EQ(linha(409).first, -1.0);
  });
}

// A termination whose date no termination period holds keeps its imported
// rows, and the summary names it and what to do.
TEST_P(RescisaoImportadaDemo, AnImportedTerminationWithoutItsPeriodKeepsItsRowsAndTheSummarySaysWhatToDo) {
  CalcularTudo();
  if (HasFatalFailure()) return;
  GerarEventos();
  if (HasFatalFailure()) return;
  const fs::path ida = pasta_ / "ida";
  teste_demo::TSaida s = Exportar(ida);
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  codigoDesligamentos_ = 1;
  ImportarNumBancoNovo(ida, nullptr, [&] {
    Ler([] {
      pl::ExecutarSQLDireto(
          "UPDATE PERIODOCALCULO SET COMPET = DATE '2025-09-01', DATAINICIALFOLHA = DATE '2025-09-01', "
          "DATAFINALFOLHA = DATE '2025-09-30' WHERE CODIGOEMPRESA = 2 AND CODIGOTIPOCALC = 60");
    });
  });
  if (HasFatalFailure()) return;
  EXPECT_NE(desligamentos_.find("[Erro] Os totais e as bases da rescisão (empresa 2, contrato 3, "),
            std::string::npos)
      << desligamentos_;
  EXPECT_NE(
      desligamentos_.find("não foram gravados: a empresa não tem período de cálculo de rescisão que inclua "
                          "a data da rescisão. A rescisão importada fica gravada; cadastre o período e "
                          "calcule-a no cálculo da folha (TnmoxDPCalculo)."),
      std::string::npos)
      << desligamentos_;
  Ler([&] {
    auto ds = pl::ExecutarSQL(
        "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
        "COMPLEMENTAR = 0 AND CODIGOEVENTO = 5020");
    ASSERT_FALSE(ds->Eof());
    EXPECT_NEAR(ds->Fields(0)->AsFloat(), 11820.54, 0.001);
    EXPECT_TRUE(
        pl::ExecutarSQL("SELECT 1 FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOEVENTO = 5031")
            ->Eof());
  });
}

INSTANTIATE_TEST_SUITE_P(Firebird, RescisaoImportadaDemo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RescisaoImportadaDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace

namespace {

// The imported vacation month (July) recalculated later through the tax
// recalculation screen, accumulators and tax bases, as a clerk runs it over
// a month: the discount of the vacation receipts' net (850, 851), the net
// (5020) and every item, base and total the import wrote stay.
// The vacation's INSS and IRRF (801, 811) of that payroll count in the
// deductions (5023) as recorded (a tax recalculation runs them even where
// the import could not rebuild the receipt).
void MesDemoeSocialFb::RecalculoDoMesDasFeriasImportado() {
  CalcularTudo();
  if (HasFatalFailure()) return;
  GerarEventos();
  if (HasFatalFailure()) return;
  const fs::path ida = pasta_ / "ida";
  teste_demo::TSaida s = Exportar(ida);
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  ImportarNumBancoNovo(ida);
  if (HasFatalFailure()) return;
  std::string antes;
  double liquido = 0;
  Ler([&] {
    antes = LinhasDaIdaEVolta() + BasesDaIdaEVolta();
    liquido = pl::ExecutarSQL(
                  "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
                  "CODIGOPERCALCULO = 5 AND CODIGOEVENTO = 5020")
                  ->Fields(0)
                  ->AsFloat();
  });
  ASSERT_NE(antes.find("evento 850 = "), std::string::npos) << antes;
  ASSERT_NE(antes.find("evento 851 = "), std::string::npos) << antes;
  // The month the import closed (its S-1299 processed) reopened first, as
  // the calculation asks: the S-1298 recorded, and processed as eSocial's
  // return would record it.
  s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +
            " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +
            " 'pCodigoEmpresa=1;2' pCompet=07/2025 pEventoInicialPeriodico=12981 --yes");
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  int reaberturas = 0;
  Ler([&] {
    reaberturas = pl::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE EVENTO = 'S-1298'");
  });
  ASSERT_EQ(reaberturas, 2) << s.Out;
  // (the screen's files in the test's own folder)
  ambiente_ += "FOLHA_DADOS=" + (pasta_ / "dados").string() + " ";
  // The monthly payrolls (the vacation receipts' period holds no contract
  // in this database).
  s = Rodar("run TnmoxDPRecalcImpEmp --db " + Especificacao() +
            " CompetIni=07/2025 CompetFin=07/2025 Empresas=1-2 CodigoTipoCalc=1 "
            "'OpcoesFiltro=Recalcular Acumuladores(Eventos Internos);Recalcular Base Impostos'");
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  std::string depois;
  Ler([&] { depois = LinhasDaIdaEVolta() + BasesDaIdaEVolta(); });
  EXPECT_EQ(Diferencas(antes, depois), "") << s.Out;
  // (July's net of 1/1 after the receipt's discount)
  EXPECT_NEAR(liquido, 1390.33, 0.001);
}

TEST_F(MesDemoeSocialFb, ALaterTaxRecalculationOfTheImportedVacationMonthKeepsWhatTheImportWrote) {
  RecalculoDoMesDasFeriasImportado();
}

TEST_P(IdaEVoltaDemoeSocial, ALaterTaxRecalculationOfTheImportedVacationMonthKeepsWhatTheImportWrote) {
  RecalculoDoMesDasFeriasImportado();
}

}  // namespace
