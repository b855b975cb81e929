// A deleted contract, a withdrawn admission and a termination generated
// again or withdrawn, on the demo through the screens a clerk uses, on both
// databases. The events are read back as eSocial would receive them, in
// transaction order, by a reader of its rules that did not write them
// (LeitorRegraseSocial.h): every file valid against its official schema,
// no periodic event of a closed period, each closing declaring what its
// period holds, each payment of a demonstrative an event it holds
// declares. What the reader takes is recorded as processed with the
// receipt it gave, as the manual validation does.
#include <set>
#include <string>
#include <vector>

#include "platform/ledger/eSocialRetorno.h"
#include "staffdesk/tests/support/CasosArquivosDemo.h"
#include "staffdesk/tests/support/LeitorRegraseSocial.h"

namespace {

class ExclusoeseSocialDemo : public teste_demo::CasosFolhaDemo,
                             public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  pl::TTipoCon Tipo() const override { return GetParam(); }

  void Sql(const std::string& sql) {
    Ler([&] {
      pl::TTransacao t;
      pl::ExecutarSQLDireto(sql);
      t.Commit();
    });
  }
  std::vector<std::string> Linhas(const std::string& sql) {
    std::vector<std::string> r;
    Ler([&] {
      auto d = pl::ExecutarSQL(sql);
      for (d->First(); !d->Eof(); d->Next()) r.push_back(pl::Trim(d->Fields(0)->AsString()));
    });
    return r;
  }
  std::string Cpf(int empresa, int contrato) {
    return Linhas(
               "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
               "F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = " +
               std::to_string(empresa) + " AND F.CODIGOFUNCCONTR = " + std::to_string(contrato))
        .at(0);
  }
  // The company's initial load and the admissions after the obligation.
  void Carregar(int empresa) {
    const std::string e = std::to_string(empresa);
    teste_demo::TSaida s =
        Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() + " pCodigoEmpresa=" + e +
              " pTipoEvento=0 'pEventoInicialTabela=1000;1005;1010;1020' "
              "pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 --yes");
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    std::vector<int> contratos;
    for (const auto& [x, k] : teste_demo::kAdmissoesAposObrigacaoDemo)
      if (x == empresa) contratos.push_back(k);
    for (const std::string& k : Linhas("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = " + e +
                                       " AND CODIGOFUNCCONTR > 7"))
      contratos.push_back(std::stoi(k));
    for (int k : contratos) {
      s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() + " pCodigoEmpresa=" + e +
                " pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 pCodigoFuncContr=" +
                std::to_string(k) + " --yes");
      ASSERT_EQ(s.Codigo, 0) << k << ": " << s.Out << s.Err;
    }
  }
  // A periodic generation of the company: "pCompet=06/2025 pEventoInicialPeriodico=12001".
  void Gerar(int empresa, const std::string& pedido) {
    const teste_demo::TSaida s =
        Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +
              " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +
              " pCodigoEmpresa=" + std::to_string(empresa) + " " + pedido + " --yes");
    ASSERT_EQ(s.Codigo, 0) << pedido << "\n" << s.Out << s.Err;
  }
  // What waits to be sent, exported and received by eSocial in
  // transaction order; what it took recorded as processed with its receipt.
  std::vector<teste_regras_esocial::TRecebido> Enviar(const std::string& nome) {
    const std::filesystem::path pasta = pasta_ / nome;
    const teste_demo::TSaida s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +
                                       " pTipoXml=1 pPastaDestino=" + pasta.string());
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;
    const auto recebidos = esocial_.Receber(pasta);
    EXPECT_EQ(esocial_.Recusas, std::vector<std::string>{}) << nome;
    esocial_.Recusas.clear();
    Ler([&] {
      pl::TTransacao t;
      for (const auto& r : recebidos) {
        const int empresa = std::stoi(r.Arquivo.substr(7, 4));
        pl::ExecutarSQLDireto(
            "UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = :R WHERE CODIGOEMPRESA = :E AND "
            "CODIGOESOCIALTRANSACAO = :C",
            pl::VarArrayOf({r.Recibo, empresa, static_cast<long long>(r.Transacao)}));
        if (r.Evento == "S-3000") pl::MoverTransacaoOriginalParaStatusExclusao(empresa, r.Transacao);
      }
      t.Commit();
    });
    return recebidos;
  }
  // The first transaction of the company's event whose row (T, its data D)
  // meets the condition.
  std::string Transacao(int empresa, const std::string& evento, const std::string& condicao) {
    return Linhas("SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS" +
                  evento.substr(2) +
                  " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                  "T.CODIGOESOCIALTRANSACAO "
                  "WHERE T.CODIGOEMPRESA = " +
                  std::to_string(empresa) + " AND T.EVENTO = '" + evento + "' AND " + condicao +
                  " ORDER BY T.CODIGOESOCIALTRANSACAO")
        .at(0);
  }
  // The withdrawal screen over one transaction of the company.
  teste_demo::TSaida Retirar(int empresa, const std::string& transacao) {
    const std::string e = std::to_string(empresa);
    return Rodar("run TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=" + e + " --db " + Especificacao() +
                 " pCodigoEmpresa=" + e + " --yes pCodigoeSocialTransacao=" + transacao);
  }
  static std::vector<std::string> Eventos(const std::vector<teste_regras_esocial::TRecebido>& r) {
    std::vector<std::string> x;
    for (const auto& e : r) x.push_back(e.Evento);
    return x;
  }
  static bool Contem(const std::string& texto, const std::string& parte) {
    return texto.find(parte) != std::string::npos;
  }
  long long Liquido(int empresa, int contrato, int periodo = 2) {
    return std::llround(Resultados(periodo).at({empresa, contrato}).Liquido * 100);
  }

  // Deleting 1/8, a second contract of the person of 1/2 (same CPF, admitted
  // 02/06/2025, 2,000.00), after June's remunerations (one S-1200 per CPF,
  // carrying the demonstratives of both) and July's payments, with their
  // closings, processed by eSocial or still to be sent: the S-1200 of 06/2025
  // and the S-1210 of 07/2025 of the CPF are rectified (processed, inside a
  // reopening) or generated again (pending) with 1/2's demonstrative alone,
  // the payment before the remuneration; 1/8's admission is excluded (S-3000)
  // or withdrawn. eSocial ends holding 1/2's June payslip "2-2" and its net
  // paid on 04/07.
  void ContratoDoMesmoCpf(bool processados) {
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
        "DATAADM, "
        "DATADEM, CATEGORIA, CATEGESOCIAL, FORMACALCULO, DATAOPCAOFGTS, OPTANTEFGTS, RECEBE13SAL, "
        "RECEBEADTO, "
        "PERCADTO, PERPGTO, MATRICULAESOCIAL) VALUES (1, 8, 2, 1, DATE '2025-06-02', NULL, 1, 101, 1, DATE "
        "'2025-06-02', '1', '1', '0', 0, 1, '1-0008')");
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
        "TIPOTRANSF) "
        "VALUES (1, 8, DATE '2025-06-02', 1, '01', 1)");
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
        "VALUES "
        "(1, 8, DATE '2025-06-02', 1, 1, 2000.00)");
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 8, "
        "DATE "
        "'2025-06-02', 1)");
    Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 8, DATE "
        "'2025-06-02', 2)");
    Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, DESCMENSSIND, "
        "DESCCONTRIBSIND) VALUES (1, 8, DATE '2025-06-02', 1, '0', '0')");
    teste_demo::TSaida s = Calcular(1);
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    Carregar(1);
    if (HasFatalFailure()) return;
    for (const char* p :
         {"pCompet=06/2025 pEventoInicialPeriodico=12001", "pCompet=07/2025 pEventoInicialPeriodico=1210",
          "pCompet=06/2025 pEventoInicialPeriodico=12991", "pCompet=07/2025 pEventoInicialPeriodico=12991"})
      Gerar(1, p);
    if (HasFatalFailure()) return;
    const std::string cpf = Cpf(1, 2);
    if (processados) {
      Enviar("antes");
      EXPECT_EQ(esocial_.Demonstrativos(cpf, "2025-06"), (std::set<std::string>{"2-2", "2-8"}));
      EXPECT_EQ(esocial_.DemonstrativosPagos(cpf, "2025-07"), (std::set<std::string>{"2-2", "2-8"}));
      // 1/8: 2,000.00 / 30 x 29 days = 1,933.33; INSS 113.85 + 415.33 x 9 % = 37.3797: 151.2297 ->
      // 151.23; IRRF (1,933.33 - 607.20 = 1,326.13) exempt; net 1,782.10, paid with 1/2's 3,458.84
      EXPECT_EQ(Liquido(1, 8), 178210);
      EXPECT_EQ(esocial_.Pago(cpf, "2025-07"), 345884 + 178210);
    }
    const std::string antes = Linhas("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO")[0];
    const std::string excluir =
        "--db " + Especificacao() + " run TnMoxDPExcluirFunc --selecao CodigoEmpresa=1 CodigoFuncContr=8 --yes";
    if (!processados) {
      // July's closing sent and waiting for its return: the payment cannot be
      // recorded again after it, and nothing of the deletion stays
      const std::string julho = Transacao(1, "S-1299", "D.COMPET = DATE '2025-07-01' AND T.STATUS = 0");
      Sql("UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " + julho);
      s = Rodar(excluir);
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;
      EXPECT_TRUE(Contem(s.Out + s.Err, "O fechamento S-1299 do período 07/2025 (transação " + julho +
                                            ") foi enviado ao eSocial e aguarda o retorno"))
          << s.Out << s.Err;
      EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 8"),
                std::vector<std::string>{"1"});
      EXPECT_EQ(Linhas("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO"), std::vector<std::string>{antes});
      EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND STATUS IN (5, 13)"),
                std::vector<std::string>{"0"});
      Sql("UPDATE ESOCIALTRANSACAO SET STATUS = 0 WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " + julho);
    }

    s = Rodar(excluir);
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    // named: what was rectified or generated again without the contract
    for (const std::string& ev : {"S-1210 do CPF " + cpf + " de 07/2025: a transação ",
                                  "S-1200 do CPF " + cpf + " de 06/2025: a transação "}) {
      EXPECT_TRUE(Contem(s.Out, ev)) << s.Out;
      EXPECT_TRUE(Contem(s.Out, processados ? ", processada, foi retificada pela transação "
                                            : ", ainda não enviada, foi substituída pela transação "))
          << s.Out;
    }
    EXPECT_TRUE(Contem(s.Out, "sem os demonstrativos do contrato 1/8")) << s.Out;
    EXPECT_FALSE(Contem(s.Out, "só declarava")) << s.Out;
    // in transaction order: what eSocial holds, the payment before the
    // remuneration, each inside its period's reopening; what it never got,
    // the remuneration before its payment; the admission's exclusion last
    const std::vector<std::string> depois = Linhas(
        "SELECT T.EVENTO || ' ' || COALESCE(CAST(EXTRACT(MONTH FROM COALESCE(A.COMPET, B.COMPET, C.COMPET, "
        "D.COMPET)) AS VARCHAR(2)), '-') FROM ESOCIALTRANSACAO T LEFT JOIN ESOCIALDADOSS1298 A ON "
        "A.CODIGOEMPRESA "
        "= T.CODIGOEMPRESA AND A.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO LEFT JOIN "
        "ESOCIALDADOSS1299 B "
        "ON B.CODIGOEMPRESA = T.CODIGOEMPRESA AND B.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO LEFT "
        "JOIN "
        "ESOCIALDADOSS1200 C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO LEFT JOIN ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
        "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND "
        "T.CODIGOESOCIALTRANSACAO > " +
        antes + " ORDER BY T.CODIGOESOCIALTRANSACAO");
    EXPECT_EQ(depois, processados
                          ? (std::vector<std::string>{"S-1298 7", "S-1210 7", "S-1299 7", "S-1298 6",
                                                      "S-1200 6", "S-1299 6", "S-3000 -"})
                          : (std::vector<std::string>{"S-1200 6", "S-1299 6", "S-1210 7", "S-1299 7"}));

    Enviar("depois");
    if (HasFailure()) return;
    EXPECT_EQ(esocial_.Demonstrativos(cpf, "2025-06"), std::set<std::string>{"2-2"});
    EXPECT_EQ(esocial_.DemonstrativosPagos(cpf, "2025-07"), std::set<std::string>{"2-2"});
    EXPECT_EQ(esocial_.Pago(cpf, "2025-07"), Liquido(1, 2));
    EXPECT_EQ(Liquido(1, 2), 345884);  // 3,458.84, as worked out in CasosFolhaDemo.h
    EXPECT_FALSE(esocial_.TemAdmissao("1-0008"));
    EXPECT_TRUE(esocial_.TemAdmissao("1-0002"));
    EXPECT_TRUE(esocial_.Fechado("2025-06"));
    EXPECT_TRUE(esocial_.Fechado("2025-07"));
  }

  // Company 2's 13th salary is paid to 2/4 alone: the annual S-1200 of 2025
  // and the S-1210 of 11/2025 (the first instalment) and 12/2025 (the
  // second) are the only events of their periods, with the three closings.
  // Deleting 2/4 (everything processed, or nothing sent) or withdrawing the
  // pending annual S-1200 (which takes the two payments of its
  // demonstratives) empties the periods: the annual closing recorded after
  // the exclusions, or put in place of the pending one, says evtRemun N and
  // evtPgtos N, which eSocial's S-1299 validation asks of a period with no
  // remuneration and no payment. November and December keep 2/1 and 2/5 in
  // force with nothing declared (their monthly payroll is not calculated):
  // closed so they would be declared without movement, so they stay open
  // awaiting their calculation, as the generation of a closing refuses them.
  enum class TEsvaziar { ExclusaoProcessados, ExclusaoPendentes, Retirada };
  void PeriodoEsvaziado(TEsvaziar modo) {
    for (const auto& [periodo, funcs] : {std::pair{2, ""}, {6, "'Funcs=4'"}, {7, "'Funcs=4'"}}) {
      const teste_demo::TSaida s = Calcular(2, periodo, funcs);
      ASSERT_EQ(s.Codigo, 0) << periodo << s.Out << s.Err;
    }
    Carregar(2);
    if (HasFatalFailure()) return;
    for (const char* p :
         {"pCompet=12/2025 pEventoInicialPeriodico=12002", "pCompet=11/2025 pEventoInicialPeriodico=1210",
          "pCompet=12/2025 pEventoInicialPeriodico=1210", "pCompet=11/2025 pEventoInicialPeriodico=12991",
          "pCompet=12/2025 pEventoInicialPeriodico=12991", "pCompet=12/2025 pEventoInicialPeriodico=12992"})
      Gerar(2, p);
    if (HasFatalFailure()) return;
    const std::string cpf = Cpf(2, 4);
    if (modo == TEsvaziar::ExclusaoProcessados) {
      Enviar("antes");
      EXPECT_EQ(esocial_.Demonstrativos(cpf, "2025"), (std::set<std::string>{"6-4", "7-4"}));
      EXPECT_TRUE(esocial_.Fechado("anual 2025"));
    }
    teste_demo::TSaida s;
    if (modo == TEsvaziar::Retirada) {
      const std::string s1200 = Transacao(2, "S-1200", "T.STATUS = 0");
      s = Retirar(2, s1200);
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
      EXPECT_TRUE(Contem(s.Out, "Quantidade de Registros Alterados: 3")) << s.Out;
      for (const char* mes : {"11/2025", "12/2025"})
        EXPECT_TRUE(
            Contem(s.Out, "(S-1210 de " + std::string(mes) + ", CPF " + cpf + "), ainda não enviada, paga"))
            << s.Out;
    } else {
      s = Rodar("--db " + Especificacao() +
                " run TnMoxDPExcluirFunc --selecao CodigoEmpresa=2 CodigoFuncContr=4 --yes");
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
      for (const std::string& ev :
           {"S-1210 do CPF " + cpf + " de 11/2025", "S-1210 do CPF " + cpf + " de 12/2025",
            "S-1200 do CPF " + cpf + " de 2025"})
        EXPECT_TRUE(Contem(s.Out, ev + ": só declarava o contrato 2/4")) << s.Out;
    }
    // the annual closing in place of the pending one, or after the exclusions
    EXPECT_TRUE(Contem(s.Out, modo == TEsvaziar::Retirada ? "Empresa 2, período 2025: o fechamento S-1299"
                                                         : "Período 2025: gerado o novo fechamento S-1299"))
        << s.Out;
    // the months left open, each telling why and what to do; a deleted
    // contract is no longer in force, a withdrawn event's contract still is
    const std::string emVigor = modo == TEsvaziar::Retirada ? "2/1, 2/4, 2/5" : "2/1, 2/5";
    for (const std::string p : {"11/2025", "12/2025"}) {
      EXPECT_FALSE(Contem(s.Out, "Período " + p + ": gerado o novo fechamento S-1299")) << p << "\n" << s.Out;
      EXPECT_TRUE(Contem(s.Out, modo == TEsvaziar::ExclusaoProcessados
                                    ? "Período " + p + ": deixado aberto no eSocial depois dos acertos"
                                : modo == TEsvaziar::ExclusaoPendentes
                                    ? "Período " + p + ": o fechamento ainda não enviado (transação "
                                    : "Empresa 2, período " + p + ": o fechamento S-1299 (transação "))
          << p << "\n"
          << s.Out;
      EXPECT_TRUE(Contem(s.Out, "Empresa 2 competência " + p + ": fechamento (S-1299) não gerado. A competência "
                                "não tem remuneração (S-1200) nem pagamento (S-1210), e " +
                                    std::string(modo == TEsvaziar::Retirada ? "3" : "2") +
                                    " contrato(s) da empresa estão em vigor nela (empresa/contrato: " + emVigor +
                                    ")"))
          << p << "\n"
          << s.Out;
    }
    const auto recebidos = Enviar("depois");
    if (HasFailure()) return;
    std::vector<std::string> fechamentos;
    for (const auto& r : recebidos)
      if (r.Evento == "S-1299") fechamentos.push_back(r.Evento);
    EXPECT_EQ(fechamentos.size(), 1u) << testing::PrintToString(Eventos(recebidos));
    EXPECT_TRUE(esocial_.Demonstrativos(cpf, "2025").empty());
    EXPECT_EQ(esocial_.Pago(cpf, "2025-11"), -1);
    EXPECT_EQ(esocial_.Pago(cpf, "2025-12"), -1);
    EXPECT_TRUE(esocial_.Fechado("anual 2025"));
    for (const char* p : {"2025-11", "2025-12"}) EXPECT_FALSE(esocial_.Fechado(p)) << p;
  }

  // 1/7's admission (S-2200, never sent) withdrawn after June's
  // remunerations and July's payments were recorded: its S-1200 and S-1210
  // go with it, named; generated again after the new admission, eSocial
  // takes them all (before, the old ones stood before the admission and
  // eSocial refused them: their registration had no S-2200).
  void AdmissaoRetirada() {
    teste_demo::TSaida s = Calcular(1);
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    Carregar(1);
    if (HasFatalFailure()) return;
    const char* const periodicos[] = {"pCompet=06/2025 pEventoInicialPeriodico=12001",
                                      "pCompet=07/2025 pEventoInicialPeriodico=1210"};
    for (const char* p : periodicos) Gerar(1, p);
    for (const char* p :
         {"pCompet=06/2025 pEventoInicialPeriodico=12991", "pCompet=07/2025 pEventoInicialPeriodico=12991"})
      Gerar(1, p);
    if (HasFatalFailure()) return;
    const std::string cpf = Cpf(1, 7);
    const std::string admissao = Transacao(1, "S-2200", "D.CODIGOFUNCCONTR = 7");
    s = Retirar(1, admissao);
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    EXPECT_TRUE(Contem(s.Out, "Quantidade de Registros Alterados: 3")) << s.Out;
    EXPECT_TRUE(Contem(s.Out, "(S-1200 de 06/2025, CPF " + cpf +
                                  "), ainda não enviada, declara a matrícula 1-0007 "
                                  "do contrato 1/7, cuja admissão (S-2200, transação " +
                                  admissao + ") foi retirada"))
        << s.Out;
    EXPECT_TRUE(Contem(s.Out, "(S-1210 de 07/2025, CPF " + cpf + "), ainda não enviada, paga")) << s.Out;
    // generated again, admission first
    s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() +
              " pCodigoEmpresa=1 pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 "
              "pCodigoFuncContr=7 --yes");
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    for (const char* p : periodicos) Gerar(1, p);
    Enviar("depois");
    EXPECT_TRUE(esocial_.TemAdmissao("1-0007"));
    EXPECT_FALSE(esocial_.Demonstrativos(cpf, "2025-06").empty());
    EXPECT_EQ(esocial_.Pago(cpf, "2025-07"), Liquido(1, 7));
  }

  // 2/3's termination (August, paid in August) recorded with its payment
  // and the month's closing, never sent; recalculated (salary + 5 %) and
  // its S-2299 generated again: the new S-2299 lands after the month's
  // pending closing and the payment, so both are recorded again after it
  // (eSocial refuses a payment of a demonstrative no event it holds
  // declares, and a termination with pay after its month's closing).
  // Withdrawn then, the S-2299 takes its payment with it and the closing
  // declares what is left (nothing); processed, its withdrawal is refused
  // saying that no screen records its exclusion.
  void DesligamentoGeradoDeNovo(bool retirar) {
    for (const auto& [periodo, funcs] : {std::pair{2, ""}, {8, "'Funcs=3'"}}) {
      const teste_demo::TSaida s = Calcular(2, periodo, funcs);
      ASSERT_EQ(s.Codigo, 0) << periodo << s.Out << s.Err;
    }
    Carregar(2);
    if (HasFatalFailure()) return;
    const std::string desligamentos = "run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() +
                                      " pCodigoEmpresa=2 pTipoEvento=2 pEventoInicialNaoPeriodico=2299 "
                                      "pDataLimite=01/06/2025 --yes";
    teste_demo::TSaida s = Rodar(desligamentos);
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    for (const char* p :
         {"pCompet=08/2025 pEventoInicialPeriodico=1210", "pCompet=08/2025 pEventoInicialPeriodico=12991"})
      Gerar(2, p);
    if (HasFatalFailure()) return;
    Sql("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL * 1.05 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3");
    ASSERT_EQ((s = Calcular(2, 8, "'Funcs=3'")).Codigo, 0) << s.Out << s.Err;
    s = Rodar(desligamentos);
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    const std::string cpf = Cpf(2, 3);
    EXPECT_TRUE(Contem(s.Out,
                       "S-2299 Desligamento: 1 pagamento(s) (S-1210) ainda não enviado(s) que paga(m) o "
                       "desligamento gravado(s) de novo depois dele"))
        << s.Out;
    EXPECT_TRUE(Contem(s.Out, "Empresa 2, período 08/2025: o fechamento S-1299 (transação ")) << s.Out;
    // in transaction order: the termination, its payment, the closing
    const auto ultimos = [&] {
      return Linhas(
          "SELECT T.EVENTO FROM ESOCIALTRANSACAO T LEFT JOIN ESOCIALDADOSS2299 D ON D.CODIGOEMPRESA = "
          "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 2 "
          "AND T.STATUS = 0 AND (T.EVENTO IN ('S-1210', 'S-1299') OR D.CODIGOFUNCCONTR = 3) ORDER BY "
          "T.CODIGOESOCIALTRANSACAO");
    };
    EXPECT_EQ(ultimos(), (std::vector<std::string>{"S-2299", "S-1210", "S-1299"}));
    if (retirar) {
      const std::string s2299 = Transacao(2, "S-2299", "D.CODIGOFUNCCONTR = 3 AND T.STATUS = 0");
      s = Retirar(2, s2299);
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
      EXPECT_TRUE(Contem(s.Out, "Quantidade de Registros Alterados: 2")) << s.Out;
      EXPECT_TRUE(Contem(
          s.Out, "(S-1210 de 08/2025, CPF " + cpf + "), ainda não enviada, paga o(s) demonstrativo(s) "))
          << s.Out;
      EXPECT_TRUE(Contem(s.Out, " do desligamento (S-2299) retirado (transação " + s2299 + ")")) << s.Out;
      EXPECT_EQ(ultimos(), std::vector<std::string>{"S-1299"});
    }
    const auto recebidos = Enviar("depois");
    EXPECT_TRUE(esocial_.Fechado("2025-08"));
    EXPECT_EQ(esocial_.Pago(cpf, "2025-08"),
              retirar ? -1 : std::llround(Resultados(8, "ResultadoFolhaDemo03").at({2, 3}).Liquido * 100));
    if (retirar) return;
    // processed: no screen records its exclusion, and the withdrawal says so
    EXPECT_FALSE(recebidos.empty());
    const std::string s2299 = Transacao(2, "S-2299", "D.CODIGOFUNCCONTR = 3 AND T.STATUS = 8");
    s = Retirar(2, s2299);
    EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;
    EXPECT_TRUE(
        Contem(s.Out + s.Err, "Para " + s2299 +
                                  " (S-2299), nenhuma tela deste sistema grava o S-3000: a exclusão do "
                                  "funcionário recusa o contrato enquanto ele tiver um evento assim processado"))
        << s.Out << s.Err;
  }

  teste_regras_esocial::TeSocialSimulado esocial_;
};

TEST_P(ExclusoeseSocialDemo, DeletingOneContractOfACpfWithTwoRectifiesTheProcessedEventsWithoutIt) {
  ContratoDoMesmoCpf(true);
}
TEST_P(ExclusoeseSocialDemo, DeletingOneContractOfACpfWithTwoGeneratesThePendingEventsAgainWithoutIt) {
  ContratoDoMesmoCpf(false);
}
TEST_P(ExclusoeseSocialDemo, DeletingTheOnlyContractOfProcessedPeriodsClosesTheYearAndLeavesTheMonthsOpen) {
  PeriodoEsvaziado(TEsvaziar::ExclusaoProcessados);
}
TEST_P(ExclusoeseSocialDemo, DeletingTheOnlyContractOfPendingPeriodsReplacesTheYearsClosingAndWithdrawsTheMonths) {
  PeriodoEsvaziado(TEsvaziar::ExclusaoPendentes);
}
TEST_P(ExclusoeseSocialDemo, WithdrawingAPeriodsOnlyRemunerationReplacesTheYearsClosingAndWithdrawsTheMonths) {
  PeriodoEsvaziado(TEsvaziar::Retirada);
}
TEST_P(ExclusoeseSocialDemo, AWithdrawnAdmissionTakesTheContractsPendingPeriodicEvents) {
  AdmissaoRetirada();
}
TEST_P(ExclusoeseSocialDemo, ATerminationGeneratedAgainGoesBeforeItsPaymentAndItsClosing) {
  DesligamentoGeradoDeNovo(false);
}
TEST_P(ExclusoeseSocialDemo, AWithdrawnTerminationTakesItsPendingPayment) { DesligamentoGeradoDeNovo(true); }

INSTANTIATE_TEST_SUITE_P(Firebird, ExclusoeseSocialDemo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExclusoeseSocialDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
