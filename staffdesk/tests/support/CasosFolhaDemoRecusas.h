/*
 * Checks payroll commands by comparing the database before and after a run, alongside the exit
 * code and a piece of the output. Most of the tests take a text snapshot inside Ler, launch the
 * host with Rodar, then take the snapshot again and expect equal text. ContagemTabelas supplies
 * the row-count snapshot, and two tests read row contents as well, where counts alone would say
 * too little. The tests live in a macro, so a fixture gets its own copy by expanding it, and that
 * fixture decides which database Especificacao names. The last test is the exception: it expects
 * success and a changed set of contracts.
 */
#pragma once
// Command lines the demo database refuses, or on which there is nothing to
// do, run through the host on Firebird and on PostgreSQL: each ends with its
// exit code and says why, and no table changes.
#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace teste_demo {

// The row counts of the tables these commands could write, in one text.
inline std::string ContagemTabelas() {
  // Collects one "TABLE=count;" piece per table, in the order of the list below, as in
  // "PERIODOCALCULO=7;FUNCCONTRATO=5;" for counts of 7 and 5. That fixed order is what lets
  // callers compare two snapshots as plain strings: equal texts mean equal counts in every listed
  // table. Keeping the name beside the number also makes a failed EXPECT_EQ show which table
  // gained or lost rows, so one assertion serves for the whole list.
  std::string r;
  // Runs one COUNT(*) per name, which yields a single row with a single column, read as Fields(0).
  // The count covers the whole table, whatever the company, so a row written for the wrong company
  // shows up too. The names are joined straight into the SQL, so they must stay literals of tables
  // that exist in the demo schema of each database tested. Adding a name here widens the check of
  // the three tests that use this snapshot; the collective leave test reads its own four tables
  // instead. Callers run this inside the fixture's Ler.
  for (const char* t : {"PERIODOCALCULO", "FUNCCONTRATO", "FUNCLOCAL", "FUNCSALARIO", "EVENTOFIXO", "EVENTOVARIAVEL",
                        "CALCULOEVENTO", "FUNCPERCALCULO", "FUNCPLANOSAUDE", "DEBITOFGTS", "LCTOCTB",
                        "CALCAUTOETAPAEMP"})
    r += std::string(t) + "=" + pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + t)->Fields(0)->AsString() + ";";
  // Equal texts prove equal row counts, not equal contents: a value updated in place, or one row
  // deleted and another inserted, leaves the text as it was. A test that must show stored values
  // were kept has to add them itself, as the payment date test does by appending contract, event
  // and value from CALCULOEVENTO, sorted by contract and event so that the order of the rows
  // cannot differ between two readings.
  return r;
}

// One row of the big refusal table, filled by brace initialisation, so the order of the members is
// part of how the table is written: command, exit code, expected text. The loop takes the row
// counts once, before the first case, and compares them after every case with that same starting
// text. A command that does add or remove a row therefore fails its own case and may fail those
// after it as well; when several cases report different counts, start from the first one.
struct TCasoLinha {
  // Holds only a pointer, so the text must outlive the loop over the table. Literals do; a command
  // put together at run time is first stored in a named const std::string of the test, such as t1
  // or fixoNove, and enters the table through c_str(). Calling c_str() on an expression like fixo
  // + "Organs=1" inside the table would leave a dangling pointer once that initialiser ends. The
  // text starts with the subcommand (run or consulta), or with --plugin before it when the screen
  // needs the plugin, and a parameter holding a semicolon is put in single quotes.
  const char* linha;  // after `folha --db SPEC`
  // The exit code must match exactly, and it tells three outcomes apart in this table. 2 is a
  // value or name refused, such as competence 13/2025, company 99 or an unknown query. 1 is a
  // request with acceptable values that ends recording nothing, such as Organs=99999 matching no
  // active contract, an import file that does not exist, or accounting for a period with no
  // results. 0 is a run with simply nothing to do, such as creating the period of 07/2025 when it
  // already exists. A new case should be placed by the same distinction.
  int codigo;
  // Searched for as a substring of both streams joined, standard output first, so the case does
  // not say which stream carries the message. The match is byte for byte, accents and punctuation
  // included, so rewording a message in the program means changing it here. An empty text would be
  // found in any output and check nothing. Where the command carries a 3000-character value, the
  // expected text starts at the quote that closes the value, so it tests the explanation and not
  // how the long value is echoed; other rows stop early to leave out a tail that is not under
  // test.
  const char* trecho;  // in the standard output or error
};

}  // namespace teste_demo

// Expands to five TEST_F cases for a fixture that must offer pasta_, Ler, Rodar and Especificacao.
// Every line but the last ends in a backslash, so comments inside must use the block form: a //
// would swallow the rest of the macro. Order matters within the tests: the collective one creates
// its period of kind 52 before its snapshot, so that creation is not taken for a change. The
// amounts test makes 23 runs: five values through four commands, and the empty one through three,
// skipping the sheet. In the last, contract 7 becomes 70 and 6 is deleted, leaving a count of 1.
#define CASOS_FOLHA_DEMO_AVISOS(Fixture)                                                                     \
  TEST_F(Fixture, RefusalsAndRunsWithNothingToDoSaySoWithTheirCodeAndChangeNoTable) {                       \
    const std::string transf =                                                                              \
        "run TnmoxDPTransfFunc pCodigoEmpresaOrigem=1 CodigoFuncContrOrig=4 pTransferencia=1 "               \
        "pTransferenciaEmpresa=1 pCodigoEmpresaDestino=2 CodigoFuncContrDest=20 pMatriculaeSocialDest=20 "   \
        "DataTransfDest=16/07/2025 pCodigoCausa=99 CodigoEstabDest=1 ClassifOrganDest=01 CodigoMotivoDest=1 " \
        "pDataPgto=05/08/2025 pTransfEvFixVar=0 TipoAdm=3 IndicatAdm=1 --yes";                              \
    auto trocar = [&](const std::string& de, const std::string& para) {                                     \
      std::string t = transf;                                                                               \
      t.replace(t.find(de), de.size(), para);                                                               \
      return t;                                                                                             \
    };                                                                                                      \
    const std::string faixas = (pasta_ / "faixas.csv").string();                                            \
    std::ofstream(faixas) << "De;Ate;ValorEmpregado;ValorEmpresa;ValorDependente;ValorEmpresaDependente\n"  \
                             "0;99;100;50;40;20\n";                                                         \
    const std::string t1 = trocar("pCodigoCausa=99", "pCodigoCausa=abc");                                   \
    const std::string t2 = trocar("pMatriculaeSocialDest=20", "pMatriculaeSocialDest=" + std::string(45, '7')); \
    const std::string t3 = trocar("CodigoFuncContrOrig=4", "CodigoFuncContrOrig=44");                       \
    const std::string t4 = trocar("pCodigoEmpresaDestino=2", "pCodigoEmpresaDestino=9");                    \
    const std::string t5 = trocar("ClassifOrganDest=01", "ClassifOrganDest=77");                            \
    const std::string vazia = (pasta_ / "sst-vazia").string();                                                \
    std::filesystem::create_directories(vazia);                                                             \
    const std::string sst = "run TnMoxDPImportacaoXMLSST pDiretorio=" + vazia;                              \
    /* A screen that records nothing a clerk asked for ends 1 saying why: */                               \
    /* the apuração of a month with nothing calculated, the accounting */                                  \
    /* (file or posting) of a period with nothing calculated. */                                           \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                      \
                               " run TnDPGerarImpostoFederal pCompet=06/2025 pIndApuracao=1 "               \
                               "pCodigoEmpresa=1 --yes";                                                    \
    const std::string contabil = "run TnmoxDPContabilizacao --selecao CodigoEmpresa=1 --selecao "            \
                                 "CodigoPerCalculo=2 Empresas=1 --yes";                                     \
    const std::string arquivo = contabil + " TipoCtb=2 TipoArqTexto=2 PastaArq=" + vazia;                   \
    const std::string lancamento = contabil + " TipoCtb=1";                                                 \
    const std::string plano = "run TnmoxDPLancColetivoPlanoSaude --selecao CodigoEmpresa=1 pCodigoOutEmp=77 " \
                              "pDataInicial=01/08/2025 pTipo=0 pGrid=@" + faixas + " --botao actGravar --yes"; \
    /* Options the bulk panels do not know, a selection no contract */                                    \
    /* matches, codes no row has, amounts past the bound, a file that is */                                \
    /* not there: refused naming them. */                                                                   \
    const std::string fixo = "run TnMoxDPEventoFixoMultiplo Tipo=1 Eventos=40 ValorRef=10 Empresas=1 "        \
                             "CompetInicial=07/2025 --yes ";                                                \
    const std::string variavel = "run TnmoxDPEventoVarMultiplo --selecao CodigoEmpresa=1 --selecao "         \
                                 "CodigoPerCalculo=2 CodigoEmpresa=1 Tipo=1 Funcs=2 Eventos=40 ValorRef=100 " \
                                 "--yes ";                                                                  \
    const std::string fixoLonga = fixo + "AtualizarIncluir=" + std::string(3000, 'x');                      \
    const std::string fixoNove = fixo + "AtualizarIncluir=9", fixoUmNove = fixo + "'AtualizarIncluir=1;9'"; \
    const std::string variavelX = variavel + "AtualizarIncluir=x", variavelVazia = variavel + "AtualizarIncluir="; \
    const std::string organs = fixo + "AtualizarIncluir=1 Organs=99999", invertida = fixo + "AtualizarIncluir=1 Organs=5..1"; \
    const std::string sinds = fixo + "AtualizarIncluir=1 Sinds=-5";                                         \
    const std::string recalculo = "run TnmoxDPRecalcImpEmp CompetIni=06/2025 CompetFin=07/2025 OpcoesFiltro=1 " \
                                  "--yes CodigoTipoCalc=";                                                  \
    const std::string recalculoMenos = recalculo + "-1", recalculoGrande = recalculo + "99999";             \
    const std::string caged = "run TnmoxDPCaged Compet=01/08/2025 Empresas=1..2 pResponsavel=1 --yes TipoCaged="; \
    const std::string cagedLongo = caged + std::string(3000, '1'), cagedNove = caged + "9";                 \
    const std::string periodicos = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                  \
                                   " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos pCodigoEmpresa=1-2 "   \
                                   "pCompet=06/2025 pEventoInicialPeriodico=12001 --yes pFaseamento=";        \
    const std::string faseGrande = periodicos + "99999", faseNegativa = periodicos + "-5";                 \
    const std::string reabertura = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                  \
                                   " run TnMoxDPeSocialGerarEventosAberturaFechamento pTipoEvento=1 "        \
                                   "pCompetIni=06/2025 pEventoInicialPeriodico=12981 pEmpresas=1 --yes "     \
                                   "pFaseamento=12";                                                         \
    const std::string iniciais = "run TnMoxDPeSocialGerarEventosIniciais pCodigoEmpresa=1 pTipoEvento=2 "    \
                                 "pEventoInicialNaoPeriodico=2200 pCodigoFuncContr=1 --yes pFaseamento=0";   \
    const std::string faixaRemun = "run TnmoxDPFaixaRemunManutencao pCodigoEmpresa=1 pCodigoFuncContr=1 "     \
                                   "pCompetenciaInicial=06/2025 pCodigoEvento=40 pAvaliar=1 pCompetInicial=07/2025 " \
                                   "pValorFaixa=100.000.000,00 --yes";                                      \
    const std::string semArquivo = "run TnmoxDPImportacaoEventosVariaveis CodigoEmpresa=1 CodigoPerCalculo=2 " \
                                   "NomeArq=" + (pasta_ / "nao-existe.csv").string() + " --yes";           \
    const teste_demo::TCasoLinha casos[] = {                                                                \
        {fixoNove.c_str(), 2, "Valor inválido para o campo Atualizar/Incluir: \"9\" tem \"9\", que não é uma " \
                              "das opções (Valor=1, Referência=2)."},                                       \
        {fixoUmNove.c_str(), 2, "\"1;9\" tem \"9\", que não é uma das opções (Valor=1, Referência=2)."},      \
        {fixoLonga.c_str(), 2, "\", que não é uma das opções (Valor=1, Referência=2)."},                     \
        {variavelX.c_str(), 2, "Valor inválido para o campo Atualizar / Incluir: \"x\" tem \"x\", que não é " \
                               "uma das opções (Valor=1, Referência=2)."},                                  \
        {variavelVazia.c_str(), 2, "Parâmetro AtualizarIncluir: Informe em Atualizar / Incluir o que incluir "  \
                                   "(Valor=1, Referência=2, ou os dois): sem nenhum, o evento seria gravado com " \
                                   "0,00. Nada foi gravado."},                                              \
        {organs.c_str(), 1, "[Erro] Nenhum contrato ativo da(s) empresa(s) 1 atende à seleção: nenhum evento " \
                            "fixo foi incluído."},                                                          \
        {invertida.c_str(), 1, "Nenhum contrato ativo da(s) empresa(s) 1 atende à seleção"},                \
        {sinds.c_str(), 1, "Nenhum contrato ativo da(s) empresa(s) 1 atende à seleção"},                    \
        {recalculoMenos.c_str(), 2, "Parâmetro CodigoTipoCalc: Tipo Cálculo: nenhum tipo de cálculo cadastrado " \
                                    "em -1"},                                                               \
        {recalculoGrande.c_str(), 2, "nenhum tipo de cálculo cadastrado em 99999"},                          \
        {cagedLongo.c_str(), 2, "\" não é uma das opções (0 - Normal=0, 1 - Acerto - Exclusão de registro=1"}, \
        {cagedNove.c_str(), 2, "Valor inválido para o campo Tipo Caged: \"9\" não é uma das opções"},        \
        {faseGrande.c_str(), 2, "Parâmetro pFaseamento: Indicativo Faseamento inválido: \"99999\" não é um " \
                                "faseamento do eSocial (informe de 1 a 9)."},                               \
        {faseNegativa.c_str(), 2, "Indicativo Faseamento inválido: \"-5\""},                                \
        {reabertura.c_str(), 2, "Parâmetro pFaseamento: Indicativo Faseamento inválido: \"12\" não é um "    \
                                "faseamento do eSocial (informe de 1 a 9)."},                               \
        {iniciais.c_str(), 2, "Parâmetro pFaseamento: Indicativo Faseamento inválido: \"0\""},               \
        {faixaRemun.c_str(), 2, "Parâmetro pValorFaixa: Valor inválido para o campo Valor Faixa: "          \
                                "\"100.000.000,00\" é grande demais (o maior aceito é 99.999.999,99)."},     \
        {semArquivo.c_str(), 1, "nao-existe.csv: o arquivo não existe."},                                   \
        {"consulta NaoExiste", 2, "Consulta \"NaoExiste\" desconhecida"},                                  \
        {"consulta ResultadoFolhaDemo01 -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2 -p X=1", 2,                \
         "A consulta ResultadoFolhaDemo01 não tem o parâmetro X (parâmetros: CODIGOEMPRESA, CODIGOPERCALCULO)."}, \
        {"consulta ResultadoFolhaDemo01 -p CODIGOEMPRESA=abc -p CODIGOPERCALCULO=2", 2,                     \
         "Valor \"abc\" inválido para o parâmetro CODIGOEMPRESA (INTEGER) da consulta ResultadoFolhaDemo01."}, \
        {"consulta ResultadoFolhaDemo01 -p CODIGOEMPRESA=99999999999 -p CODIGOPERCALCULO=2", 2,             \
         "Valor \"99999999999\" inválido para o parâmetro CODIGOEMPRESA (INTEGER) da consulta "             \
         "ResultadoFolhaDemo01: fora do intervalo do tipo (de -2147483648 a 2147483647)."},                 \
        {"run TnMoxDPCriarPeriodoCalculoCloud pCodigoTipoCalc=1 pCompetencia=07/2025 pEmpresas=1", 0,       \
         "Já Existe Período de Cálculo Criado! - 07/2025."},                                                \
        {"run TnMoxDPCriarPeriodoCalculoCloud pCodigoTipoCalc=1 pCompetencia=10/2025 pEmpresas=1", 0,       \
         "Não Teve Criação de Período de Cálculo - 10/2025, Pois à Competência Anterior Não Está Criada."}, \
        /* A 13th's period (or an advance's) is paid on the typed date: with */                               \
        /* none it would be paid on no day and withhold no IRRF. */                                             \
        {"run TnMoxDPCriarPeriodoCalculoAutomatico pCodigoTipoCalc=21 pCompetencia=12/2025 pEmpresas=1 --yes", 2, \
         "Parâmetro pDataPagamento: Parâmetro 'Data de Pagamento' requerido."},                                \
        {"run TnMoxDPCriarPeriodoCalculoCloud pCodigoTipoCalc=20 pCompetencia=11/2025 pEmpresas=1", 2,       \
         "Parâmetro pDataPagamento: Parâmetro 'Data de Pagamento' requerido."},                                \
        {"run TnMoxDPExcluirPeriodoCalculoAutomatico pCodigoTipoCalc=1 pCompetencia=13/2025 pEmpresas=1 --yes", 2, \
         "Competência inválida: \"13/2025\""},                                                              \
        {"run TnMoxDPExcluirPeriodoCalculoAutomatico pCodigoTipoCalc=x pCompetencia=06/2025 pEmpresas=1 --yes", 2, \
         "Tipo de cálculo inválido: \"x\""},                                                                \
        {"run TnMoxDPGerarDebitoFGTS pCodigoEmpresa=1 pDataInicial=30/06/2025 pDataFinal=01/06/2025", 2,    \
         "A data final (01/06/2025) é anterior à data inicial (30/06/2025)."},                              \
        {"run TnMoxDPProcessarEventoRetornoXML --selecao CodigoEmpresa=1 pCodigoEmpresa=1 "                 \
         "pDataInicial=30/06/2025 pDataFinal=01/06/2025", 2,                                                \
         "Parâmetro pDataFinal: A data final (01/06/2025) é anterior à data inicial (30/06/2025)."},        \
        {"run TnMoxDPHoleriteRelGrafico pEmpresaAtiva=1 pCodigoEmpresa=1 pCodigoPerCalculo=-5 pModeloLayout=0", \
         2, "Parâmetro pCodigoPerCalculo: Período de cálculo \"-5\" não cadastrado na empresa 1."},          \
        {"run TnMoxDPHoleriteRelGrafico pEmpresaAtiva=9 pCodigoPerCalculo=2 pModeloLayout=0", 2,            \
         "Parâmetro pEmpresaAtiva: Empresa \"9\" não cadastrada."},                                          \
        {"run TnmoxDPSefip Compet=13/2025 TipoArq1=1 Empresas=1..2 BuscarPorteEmp=1 VersaoValid=600 "       \
         "TipoGPS1=1", 2, "Parâmetro Compet: Competência inválida: \"13/2025\" (informe mm/aaaa)."},        \
        {sst.c_str(), 0, "não tem arquivo XML a importar (os arquivos de \"Importados\" já foram lidos): "   \
         "nada foi importado."},                                                                             \
        {"run TnMoxDPGerarDebitoFGTS pCodigoEmpresa=1 pDataInicial=01/06/2025 pDataFinal=30/06/2025", 0,    \
         "Nenhum valor de FGTS por funcionário para gerar débito da empresa 1 de 01/06/2025 a 30/06/2025"},  \
        {"run TnMoxDPContabiliza pCodigoEmpresa=99 pCodigoPerCalculo=2 pDataLcto=30/06/2025 --yes", 2,      \
         "Empresa \"99\" não cadastrada."},                                                                 \
        {"run TnMoxDPContabiliza pCodigoEmpresa=1 pCodigoPerCalculo=99 pDataLcto=30/06/2025 --yes", 2,      \
         "Período de cálculo \"99\" não cadastrado na empresa 1."},                                         \
        {plano.c_str(), 2, "Operadora 77 não cadastrada."},                                                 \
        {"run TnMoxDPEventoFixoMultiplo Tipo=1 Eventos=9999 ValorRef=10 Empresas=1 CompetInicial=07/2025 --yes", 2, \
         "Evento não cadastrado: 9999. Nada foi lançado."},                                                 \
        {"run TnMoxDPEventoFixoMultiplo Tipo=1 Eventos=9990-9999 ValorRef=10 Empresas=1 CompetInicial=07/2025 --yes", \
         2, "Evento não cadastrado: 9990..9999."},                                                          \
        {"run TnmoxDPEventoVarMultiplo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 Tipo=1 "      \
         "Eventos=40,9999 ValorRef=10 --yes", 2, "Evento não cadastrado: 9999."},                           \
        {"run TnMoxDPEventoFixoMultiplo Tipo=1 Eventos=40 ValorRef=10 Empresas=1 CompetInicial=13/2025 --yes", 2, \
         "Parâmetro CompetInicial: Competência inválida: 13/2025"},                                         \
        {"run TnMoxDPCalculoAutomatizadoFolha pCodigoConfig=1 pDataInicial=06/2025 pCodigoTipoCalc=abc "    \
         "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes", 2,                                 \
         "Parâmetro pCodigoTipoCalc: Tipo de Cálculo Inválido."},                                           \
        {"run TnMoxDPCalculoAutomatizadoFolha pCodigoConfig=1 pDataInicial=12/9999 --selecao CodigoEmpresa=1 --yes", \
         2, "Competência fora do intervalo aceito (01/1900 a 12/9998): 12/9999."},                          \
        {"run TnMoxDPCalculoAutomatizadoFolha pCodigoConfig=9 pDataInicial=06/2025 --selecao CodigoEmpresa=1 --yes", \
         2, "A configuração \"9\" não está cadastrada."},                                                   \
        {t1.c_str(), 2, "Tipo Transferência: informe o código da causa (número inteiro); informado \"abc\"."}, \
        {t2.c_str(), 2, "Matrícula eSocial: no máximo 30 caracteres (informados 45)."},                     \
        {t3.c_str(), 2, "Contrato 44 não cadastrado na empresa de origem 1."},                              \
        {t4.c_str(), 2, "Empresa de destino 9 não cadastrada."},                                            \
        {t5.c_str(), 2, "Organograma 77 não cadastrado na filial 1 da empresa de destino 2."},              \
        /* The employer calculation asked for on its own: a month with nothing */                           \
        /* calculated, a competence before the company's option. */                                         \
        {"run TnMoxDPCalculoPatronaleSocial --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 "        \
         "CodigoEmpresa=1 Empresas=1 --yes", 1,                                                             \
         "[Erro] Cálculo Patronal eSocial de 06/2025: nada gravado para a(s) empresa(s) 1, nenhum evento "  \
         "calculado na competência tem incidência do eSocial de contribuição previdenciária, FGTS ou PIS. " \
         "Calcule antes os períodos da competência."},                                                      \
        {"run TnMoxDPCalculoPatronaleSocial --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=1 "        \
         "CodigoEmpresa=1 Empresas=1 --yes", 1,                                                             \
         "[Erro] A(s) empresa(s) selecionada(s) não tem configuração para o cálculo patronal em 05/2025: a " \
         "empresa 1 optou pelo cálculo patronal eSocial a partir de 06/2025 "                               \
         "(CFGEMPRESAMOX.COMPETOPCAOCALCPATRONAL)."},                                                       \
        {apurar.c_str(), 1,                                                                                 \
         "[Erro] Apuração dos Impostos e Contribuições de 06/2025: nenhum débito gravado para a(s) "       \
         "empresa(s) da execução; as linhas acima dizem por quê."},                                         \
        {arquivo.c_str(), 1,                                                                                \
         "[Erro] Contabilização não gerada: nenhum arquivo gravado, o período 2 da(s) empresa(s) 1 não "    \
         "tem resultados calculados: calcule-o e contabilize de novo."},                                    \
        {lancamento.c_str(), 1,                                                                             \
         "[Erro] Contabilização não gerada: nenhum lançamento contábil gravado, o período 2 da(s) "         \
         "empresa(s) 1 não tem resultados calculados"},                                                     \
    };                                                                                                      \
    std::string antes;                                                                                      \
    Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                    \
    for (const teste_demo::TCasoLinha& c : casos) {                                                         \
      const teste_demo::TSaida s = Rodar("--db " + Especificacao() + " " + c.linha);                        \
      EXPECT_EQ(s.Codigo, c.codigo) << c.linha << "\n" << s.Out << s.Err;                                   \
      EXPECT_NE((s.Out + s.Err).find(c.trecho), std::string::npos) << c.linha << "\n" << s.Out << s.Err;   \
      std::string depois;                                                                                   \
      Ler([&] { depois = teste_demo::ContagemTabelas(); });                                                 \
      EXPECT_EQ(depois, antes) << c.linha;                                                                  \
    }                                                                                                       \
  }                                                                                                         \
                                                                                                            \
  /* The salary advance and the 13th's installments take the IRRF table of */                               \
  /* their payment date: a period of those kinds stored with none (by */                                    \
  /* another road than the period screens, which require it) would withhold */                              \
  /* no IRRF, and its calculation is refused before the work, its results */                                \
  /* kept: the advance of 07/2025 (kind 8), the 13th's first installment of */                              \
  /* 11/2025 (20) and its second of 12/2025 (21) of company 1. */                                           \
  TEST_F(Fixture, AnAdvanceOrA13thPeriodWithNoPaymentDateIsRefusedBeforeTheWork) {                          \
    const struct {                                                                                          \
      int periodo;                                                                                          \
      int tipo;                                                                                             \
    } casos[] = {{3, 8}, {6, 20}, {7, 21}};                                                                 \
    for (const auto& k : casos) {                                                                           \
      SCOPED_TRACE(k.tipo);                                                                                 \
      const std::string p = std::to_string(k.periodo);                                                      \
      auto resultados = [&] {                                                                               \
        std::string r = teste_demo::ContagemTabelas();                                                      \
        auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE "\
                                  "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + p + " ORDER BY 1, 2");      \
        for (ds->First(); !ds->Eof(); ds->Next())                                                           \
          r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "=" + ds->Fields(2)->AsString() + ";";\
        return r;                                                                                           \
      };                                                                                                    \
      Ler([&] {                                                                                             \
        pl::TTransacao t;                                                                                   \
        pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO SET DATAPGTO = NULL WHERE CODIGOEMPRESA = 1 AND "      \
                              "CODIGOPERCALCULO = " + p);                                                   \
        t.Commit();                                                                                         \
      });                                                                                                   \
      std::string antes;                                                                                    \
      Ler([&] { antes = resultados(); });                                                                   \
      const teste_demo::TSaida s = Rodar("--db " + Especificacao() + " run TnmoxDPCalculo --selecao "       \
                                         "CodigoEmpresa=1 --selecao CodigoPerCalculo=" + p + " --yes");     \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                             \
      const std::string texto = "O período de cálculo " + p + " (tipo " + std::to_string(k.tipo) +          \
                                ") não tem data de pagamento na(s) empresa(s) 1: o IRRF é calculado pela "  \
                                "tabela da data de pagamento, e sem ela não seria retido. Informe a data de "\
                                "pagamento do período (DATAPGTO em PERIODOCALCULO) e calcule de novo. Nada foi "\
                                "calculado.";                                                               \
      EXPECT_NE((s.Out + s.Err).find(texto), std::string::npos) << s.Out << s.Err;                          \
      std::string depois;                                                                                   \
      Ler([&] { depois = resultados(); });                                                                  \
      EXPECT_EQ(depois, antes);                                                                             \
    }                                                                                                       \
  }                                                                                                         \
                                                                                                            \
  /* A collective of no days, or fewer, is refused before anything is */                                   \
  /* written (CLT arts. 139 and 140: the days are granted): no receipt, no */                               \
  /* leave, and 1/6's acquisition period from 16/06/2025 stays whole. */                                    \
  TEST_F(Fixture, ACollectiveOfNoDaysIsRefusedBeforeAnythingIsWritten) {                                    \
    teste_demo::TSaida s = Rodar("--db " + Especificacao() + " run TnMoxDPCriarPeriodoCalculoAutomatico "   \
                                 "pCodigoTipoCalc=52 pCompetencia=09/2025 pEmpresas=1 --yes");              \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
    auto ferias = [&] {                                                                                     \
      std::string r;                                                                                        \
      Ler([&] {                                                                                             \
        for (const char* t : {"PERIODOAQUIS", "RECIBOFERIAS", "AFASTAMENTO", "FERIASEVENTO"}) {             \
          auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + t + " WHERE CODIGOEMPRESA = 1");         \
          for (ds->First(); !ds->Eof(); ds->Next())                                                         \
            for (int i = 0; i < ds->FieldCount(); ++i) r += ds->Fields(i)->AsString() + (i + 1 < ds->FieldCount() ? "|" : "\n"); \
        }                                                                                                   \
      });                                                                                                   \
      return r;                                                                                             \
    };                                                                                                      \
    const std::string antes = ferias();                                                                     \
    for (const char* dias : {"-1", "0"}) {                                                                  \
      SCOPED_TRACE(dias);                                                                                   \
      s = Rodar("--db " + Especificacao() + " run TnmoxDPCalcFerColet TipoColet=1 DataInicialFerias=01/09/2025 " \
                "DataPgto=29/08/2025 DataAviso=01/08/2025 DiasFerias=" + dias + " DiasAbono=0 "             \
                "DataRetornoFerias=21/09/2025 TpCalc=0 FormaGeracao=1 Empresas=1 'Funcs=2;4;6' --yes");     \
      EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                             \
      EXPECT_NE((s.Out + s.Err).find("Dias de Férias deve ser maior que Zero!"), std::string::npos)         \
          << s.Out << s.Err;                                                                                \
      EXPECT_EQ(ferias(), antes);                                                                           \
    }                                                                                                       \
  }                                                                                                         \
                                                                                                            \
  /* One table of typed amounts, each refused in the same words wherever a */                              \
  /* clerk types it: a sheet's cell, a grid's column and the value of both */                               \
  /* bulk panels (fixed and variable events), with nothing stored. An empty */                              \
  /* sheet cell is no entry; an empty column or panel value is refused, */                                  \
  /* never stored as 0,00. */                                                                               \
  TEST_F(Fixture, TheBulkPanelsRefuseWhatTheSheetAndTheGridRefuseInTheSameWords) {                          \
    const struct {                                                                                          \
      const char* valor;                                                                                    \
      const char* trecho;   /* in every refusal */                                                         \
      bool planilha;        /* a sheet's cell refuses it too */                                            \
    } casos[] = {                                                                                           \
        {"10,123", "mais de 2 casas decimais, que o sistema arredondaria: informe até 2 (como em 1.234,56)", \
         true},                                                                                             \
        {"0,005", "mais de 2 casas decimais, que o sistema arredondaria", true},                            \
        {"-1,50", "é negativo: o cálculo zera um evento de valor negativo; um desconto se lança com valor " \
                  "positivo num evento de desconto", true},                                                 \
        {"100.000.000,00", "é grande demais (o maior aceito é 99.999.999,99)", true},                      \
        {"1.23", "use a vírgula para os decimais e o ponto para os milhares, como em 1.234,56", true},      \
        {"", "vazi", false},                                                                                 \
    };                                                                                                      \
    int n = 0;                                                                                              \
    for (const auto& c : casos) {                                                                           \
      SCOPED_TRACE(std::string("valor \"") + c.valor + "\"");                                              \
      const std::string k = std::to_string(++n);                                                            \
      const std::string planilha = (pasta_ / ("planilha" + k + ".csv")).string();                           \
      std::ofstream(planilha, std::ios::binary)                                                             \
          << "Contrato;Nome;40\r\n;;V\r\nContrato;Nome;Valor\r\n1;Ana;" << c.valor << "\r\n";              \
      const std::string grade = (pasta_ / ("grade" + k + ".csv")).string();                                 \
      std::ofstream(grade, std::ios::binary)                                                                \
          << "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO\n1;01/06/2025;40;0;"       \
          << c.valor << "\n";                                                                               \
      const std::string valor = std::string("'ValorRef=") + c.valor + "'";                                  \
      const std::pair<std::string, int> linhas[] = {                                                        \
          {"run TnmoxDPImportacaoEventosVariaveis CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha + \
               " --yes", 1},                                                                                \
          {"run TnMoxDPLctoEvento pCodigoTipoCalc=1 pCompetIni=06/2025 pCompetFim=06/2025 pCodigoEmpresa=1 " \
           "--botao actGravar --yes --grade " + grade, 2},                                                  \
          {"run TnMoxDPEventoFixoMultiplo Tipo=1 AtualizarIncluir=1 Eventos=40 Empresas=1 Funcs=1 "        \
           "CompetInicial=06/2025 " + valor + " --yes", 2},                                                 \
          {"run TnmoxDPEventoVarMultiplo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 "           \
           "CodigoEmpresa=1 Tipo=1 AtualizarIncluir=1 Funcs=1 Eventos=40 " + valor + " --yes", 2},        \
      };                                                                                                    \
      for (const auto& [linha, codigo] : linhas) {                                                          \
        const bool folha = linha.find("Importacao") != std::string::npos;                                   \
        if (folha && !c.planilha) continue;                                       \
        std::string antes, depois;                                                                          \
        Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                \
        const teste_demo::TSaida s = Rodar("--db " + Especificacao() + " " + linha);                        \
        EXPECT_EQ(s.Codigo, codigo) << linha << "\n" << s.Out << s.Err;                                     \
        EXPECT_NE((s.Out + s.Err).find(c.trecho), std::string::npos) << linha << "\n" << s.Out << s.Err;    \
        if (*c.valor && std::string(c.valor).find('.') == std::string::npos) {                              \
          EXPECT_NE((s.Out + s.Err).find(std::string("\"") + c.valor + "\""), std::string::npos)            \
              << linha << "\n" << s.Out << s.Err;                                                           \
        }                                                                                                   \
        EXPECT_EQ((s.Out + s.Err).find("sucesso"), std::string::npos) << linha << "\n" << s.Out;            \
        Ler([&] { depois = teste_demo::ContagemTabelas(); });                                               \
        EXPECT_EQ(depois, antes) << linha;                                                                  \
      }                                                                                                     \
    }                                                                                                       \
  }                                                                                                         \
                                                                                                            \
  /* What a change does is said: the code change and the deletion name the contract and the rows. */      \
  TEST_F(Fixture, TheCodeChangeAndTheDeletionSayWhatTheyChanged) {                                          \
    const struct {                                                                                          \
      const char* linha;                                                                                    \
      const char* trecho;                                                                                   \
    } casos[] = {                                                                                           \
        {"run TnMoxDPTrocarFunc --selecao CodigoEmpresa=1 CodigoFuncContr=7 CodigoFuncContrDest=70 --yes",  \
         "[Confirmação] Contrato 7 da empresa 1 passou para o código 70 ("},                               \
        {"run TnMoxDPExcluirFunc --selecao CodigoEmpresa=1 CodigoFuncContr=6 --yes",                        \
         "[Confirmação] Contrato 6 da empresa 1 excluído com os seus dados ("},                             \
    };                                                                                                      \
    for (const auto& c : casos) {                                                                           \
      const teste_demo::TSaida s = Rodar("--db " + Especificacao() + " " + c.linha);                        \
      EXPECT_EQ(s.Codigo, 0) << c.linha << "\n" << s.Out << s.Err;                                          \
      EXPECT_NE(s.Out.find(c.trecho), std::string::npos) << c.linha << "\n" << s.Out << s.Err;             \
    }                                                                                                       \
    int contratos = -1;                                                                                     \
    Ler([&] {                                                                                               \
      contratos = pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND "          \
                                  "CODIGOFUNCCONTR IN (6, 7, 70)")                                          \
                      ->Fields(0)                                                                           \
                      ->AsInteger();                                                                        \
    });                                                                                                     \
    EXPECT_EQ(contratos, 1); /* 70 only */                                                                  \
  }
