// The clerk's pages: login, the menu with its search and the selection bar,
// each screen's parameter panel, its run (progress, questions, notice tree,
// files), grid screens and stored consultations. Everything goes through the
// JSON API of `folha web`; no payroll rule lives here. This module only
// wires the page's controls; each concern is a module of modulos/, served
// by the server from the same origin as this one (ES modules, the page's
// strict Content-Security-Policy).
import { $, api, estado, quandoSessaoTerminar } from './modulos/comum.js';
import { entrar, sair, iniciar, mostrarEntrada, abrirEndereco } from './modulos/entrada.js';
import { confirmarSelecao, preencherPeriodos, marcarSelecaoPendente } from './modulos/selecao.js';
import { filtrarMenu, mostrarInicio } from './modulos/menu.js';
import { configurarPesquisa } from './modulos/pesquisa.js';
import { configurarExecucao } from './modulos/execucao.js';
import { configurarGrades } from './modulos/grades.js';
import { abrirConsultas } from './modulos/consultas.js';
import { mostrarExecucoes, configurarExecucoes } from './modulos/execucoes.js';

// A module runs once the document is parsed (as a deferred script).
quandoSessaoTerminar(mostrarEntrada);
$('form-entrada').addEventListener('submit', entrar);
$('sair').addEventListener('click', sair);
$('form-selecao').addEventListener('submit', confirmarSelecao);
$('sel-empresa').addEventListener('change', () => { preencherPeriodos(); marcarSelecaoPendente(); });
$('sel-periodo').addEventListener('change', marcarSelecaoPendente);
$('busca').addEventListener('input', filtrarMenu);
$('abrir-consultas').addEventListener('click', () => abrirConsultas());
$('abrir-inicio').addEventListener('click', () => mostrarInicio());
$('abrir-execucoes').addEventListener('click', () => mostrarExecucoes());
window.addEventListener('popstate', () => abrirEndereco());
// The keyboard's skip link moves the focus to the content: no new address,
// so the open panel (or a run's result) stays as it is.
document.querySelector('.pular').addEventListener('click', (ev) => { ev.preventDefault(); $('principal').focus(); });
configurarPesquisa();
configurarExecucao();
configurarGrades();
configurarExecucoes();
// The token of this origin's last login goes with the first call too: a
// cookie another page of the computer set is refused (403), never shown.
estado.csrf = localStorage.getItem('folha-csrf');
const r = await api('GET', '/api/sessao');
if (r.status === 200) iniciar(r.json);
else if (r.status === 403 && r.json.sessao_trocada) mostrarEntrada(r.json.erro);
else mostrarEntrada();
